// The page's benchmark (scripts/web-bench): the start to the first frame and the frame time of
// the game's page, each beside a bare SDL2 page built with the same libraries and flags
// (minimal_page.cpp), in one run of Debian's headless Chromium. It prints figures and their
// ratios; it is not a test and CI does not run it.
//   QUADRIX_BENCH_RUNS  starts and drags of each page (default 7, interleaved)
import { join } from 'node:path';
import { Game, launch, phone, root, until } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/serve.mjs';

// Served with cross-origin isolation for a clock in microseconds (both pages alike).
const runs = Number(process.env.QUADRIX_BENCH_RUNS || 7);
const web = process.env.QUADRIX_WEB_BUILD || join(root, 'build', 'web');
const dragSeconds = 3;
const home = 'Canvas/SafeArea/HomeScreen/';
const daily = 'Canvas/SafeArea/DailyRewardScreen/Panel/Close';

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];

// A fresh visitor (no cache, no saves, no service worker): the page's time from navigation to
// its first drawn frame.
async function firstFrame(browser, url) {
  const context = await phone(browser);
  const page = await context.newPage();
  await page.goto(url + '?nosw');
  const ms = await until('the first frame', () => page.evaluate(() => window.quadrixFirstFrame), 60);
  return { context, page, ms };
}

async function touch(cdp, type, at) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: at ? [{ x: at[0], y: at[1] }] : [] });
}

// The browser's count of the main thread's busy time, in ms.
async function busy(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
}

// A finger held on the page, moved along the path one point per 16 ms: the frames run
// meanwhile, as [when, work ms, drew], and the main thread's busy time over them.
async function drag(page, cdp, path) {
  await cdp.send('Performance.enable');
  await touch(cdp, 'touchStart', path[0]);
  await page.evaluate(() => { window.quadrixFrames = []; });
  const busyBefore = await busy(cdp);
  for (const at of path.slice(1)) {
    await touch(cdp, 'touchMove', at);
    await page.waitForTimeout(16);
  }
  const busyMs = (await busy(cdp)) - busyBefore;
  const frames = await page.evaluate(() => window.quadrixFrames);
  await touch(cdp, 'touchEnd');
  return { frames, busyMs };
}

// From a tray piece up to the middle of the screen (the board), then round it until the time
// is up.
function fingerPath(tray, centre, radius) {
  const path = [tray];
  const lift = 12;
  for (let i = 1; i <= lift; ++i) {
    path.push([tray[0] + (centre[0] + radius - tray[0]) * i / lift, tray[1] + (centre[1] - tray[1]) * i / lift]);
  }
  const steps = Math.round(dragSeconds * 60);
  for (let i = 1; i <= steps; ++i) {
    const a = (2 * Math.PI * i) / 90;
    path.push([centre[0] + radius * Math.cos(a), centre[1] + radius * Math.sin(a)]);
  }
  return path;
}

async function gameRun(browser, url, path) {
  const { context, page, ms } = await firstFrame(browser, url);
  const game = new Game(page);
  game.cdp = await context.newCDPSession(page);
  await until('the daily reward', async () => (await game.dump())?.screenStack.includes('DailyRewardScreen'));
  await game.tapUntil({ object: daily }, 'the home screen', async () => (await game.screens()).join() === 'HomeScreen');
  // A first game opens with the tutorial's board, on which the piece is dragged.
  await game.tapUntil({ object: home + 'ClassicMode' }, 'a game', async () => {
    const d = await game.dump();
    return !d.screenStack.includes('HomeScreen') && d.tray[0] !== null;
  });
  await page.waitForTimeout(1500);  // the pieces fly into the tray
  if (!path.length) {
    const view = page.viewportSize();
    path.push(...fingerPath(await game.point({ tray: 0 }), [view.width / 2, view.height / 2], view.width / 4));
  }
  const dragged = await drag(page, game.cdp, path);
  await context.close();
  return { ms, ...dragged };
}

async function bareRun(browser, url, path) {
  const { context, page, ms } = await firstFrame(browser, url);
  const dragged = await drag(page, await context.newCDPSession(page), path);
  await context.close();
  return { ms, ...dragged };
}

function frameFigures(runsOf) {
  const frames = runsOf.flatMap((r) => r.frames);
  // The frames that drew: the game draws only when something visible changed.
  const work = frames.filter((f) => f[2]).map((f) => f[1]);
  const rates = runsOf.map((r) => {
    const f = r.frames;
    return f.length > 1 ? ((f.length - 1) * 1000) / (f[f.length - 1][0] - f[0][0]) : 0;
  });
  const busyPerFrame = median(runsOf.map((r) => r.busyMs / Math.max(1, r.frames.length)));
  const drawn = frames.filter((f) => f[2]).length / Math.max(1, frames.length);
  return { count: frames.length, drawn, median: median(work), p95: quantile(work, 0.95), rate: median(rates),
           busy: busyPerFrame };
}

const gameSite = await serve(join(web, 'page'), 0, { isolated: true });
const bareSite = await serve(join(web, 'bench-page'), 0, { isolated: true });
const at = (s) => `http://127.0.0.1:${s.address().port}/`;
const browser = await launch();
const path = [];
const game = [];
const bare = [];
try {
  // The game first, once, to learn the finger's path over its board; the bare page follows it.
  for (let i = 0; i < runs; ++i) {
    game.push(await gameRun(browser, at(gameSite), path));
    bare.push(await bareRun(browser, at(bareSite), path));
  }
} finally {
  await browser.close();
  gameSite.close();
  bareSite.close();
}

const f = (x, d = 1) => x.toFixed(d);
const g = frameFigures(game);
const b = frameFigures(bare);
const gStart = median(game.map((r) => r.ms));
const bStart = median(bare.map((r) => r.ms));
console.log(`runs: ${runs} of each page, interleaved; medians`);
console.log('| figure | game page | bare SDL2 page | ratio |');
console.log('|---|---|---|---|');
console.log(`| navigation to first drawn frame | ${f(gStart, 0)} ms | ${f(bStart, 0)} ms | ${f(gStart / bStart, 2)}x |`);
console.log(`| work of a drawn frame during a drag, median | ${f(g.median, 3)} ms | ${f(b.median, 3)} ms | ${f(g.median / b.median, 2)}x |`);
console.log(`| work of a drawn frame during a drag, 95th percentile | ${f(g.p95, 3)} ms | ${f(b.p95, 3)} ms | ${f(g.p95 / b.p95, 2)}x |`);
console.log(`| main thread busy per frame during a drag | ${f(g.busy, 3)} ms | ${f(b.busy, 3)} ms | ${f(g.busy / b.busy, 2)}x |`);
console.log(`| frames a second during a drag | ${f(g.rate)} | ${f(b.rate)} | ${f(g.rate / b.rate, 2)}x |`);
console.log(`(frames measured: game ${g.count}, ${f(g.drawn * 100, 0)}% drawn; bare ${b.count})`);
