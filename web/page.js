// Starts the game in the page: its arguments, the saved preferences on IndexedDB, the save
// when the page goes away, and the hooks the browser tests use.
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const saveDir = '/quadrix';

  // The window is the canvas at its CSS size; SDL gives it the device's pixel ratio.
  // Tests pass further options (?args=--seed 1 --offline) and a script (?script=[...]).
  const extra = params.has('args') ? params.get('args').split(' ').filter(Boolean) : [];
  const box = canvas.getBoundingClientRect();
  const args = ['--assets', '/assets', '--data-dir', saveDir];
  if (!extra.includes('--size')) {
    args.push('--size', Math.max(1, Math.round(box.width)) + 'x' + Math.max(1, Math.round(box.height)));
  }
  args.push(...extra);
  if (params.has('script')) args.push('--script', '/script.json');

  // IndexedDB holds the data folder; writes reach it through syncfs, one at a time.
  let syncing = false;
  let again = false;
  function sync() {
    if (!Module.FS) return;
    if (syncing) { again = true; return; }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('quadrix: saving to IndexedDB failed', err);
      if (again) { again = false; sync(); }
    });
  }

  // A page being hidden or unloaded may not live to finish a sync (which first reads what
  // IndexedDB holds): every file of the data folder is written in one transaction, at once.
  function persistNow() {
    const FS = Module.FS;
    const IDBFS = FS.filesystems.IDBFS;
    const db = IDBFS.dbs[saveDir];
    if (!db) return;
    const tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    const store = tx.objectStore(IDBFS.DB_STORE_NAME);
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        IDBFS.loadLocalEntry(path, (err, entry) => {
          if (!err) IDBFS.storeRemoteEntry(store, path, entry, () => {});
        });
        if (FS.isDir(FS.stat(path).mode)) walk(path);
      }
    };
    walk(saveDir);
    if (tx.commit) tx.commit();
  }

  let started = false;
  function leave() {
    if (!started) return;
    Module._QuadrixSaveNow();
    try {
      persistNow();
    } catch (err) {
      console.warn('quadrix: saving to IndexedDB failed', err);
      sync();
    }
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir(saveDir);
      FS.mount(FS.filesystems.IDBFS, {}, saveDir);
      // The first frame waits for the saved preferences.
      Module.addRunDependency('saves');
      FS.syncfs(true, (err) => {
        if (err) console.warn('quadrix: reading the saves from IndexedDB failed', err);
        Module.removeRunDependency('saves');
      });
      if (params.has('script')) FS.writeFile('/script.json', params.get('script'));
    }],
    onRuntimeInitialized: function () {
      started = true;
      status.remove();
    },
    // The game asks for a sync after each committed write of the preference store.
    quadrixCommitted: sync,
    // The run ended (a script's quit, a bad asset): its status and the files tests read.
    quadrixFinished: function (code) {
      window.quadrixExit = code;
      sync();
    },
    // Each frame the game ran, for the page's benchmark: the first drawn frame's time since
    // the page opened, and, while a list is set, [when, work ms, drew] of every frame.
    quadrixFrameDone: function (ms, drawn) {
      if (window.quadrixFirstFrame === undefined && drawn) window.quadrixFirstFrame = performance.now();
      if (window.quadrixFrames) window.quadrixFrames.push([performance.now(), ms, drawn]);
    },
    readFile: function (path) {
      return Module.FS.readFile(path, { encoding: 'utf8' });
    },
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') leave();
    else if (started) Module._QuadrixPageShown();
  });
  window.addEventListener('pagehide', leave);

  if ('serviceWorker' in navigator && !params.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch((err) => console.warn('quadrix: no offline copy', err));
  }
})();
