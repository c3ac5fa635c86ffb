// The page as a player meets it on a phone: the daily reward, the tutorial played by touch, a
// Classic game whose drops survive a reload, a start without a network, and Chinese texts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Game, occupied, phone, start, until } from './browser.mjs';

const daily = 'Canvas/SafeArea/DailyRewardScreen/Panel/Close';
const home = 'Canvas/SafeArea/HomeScreen/';
const popup = 'Canvas/SafeArea/TutorialScreen/TutorialCompletePopup/Panel/BtnContinue';

let site;
before(async () => { site = await start(); });
after(async () => { await site.close(); });

// A first start shows the daily reward over the home screen: it is closed.
// A game of the mode on screen, with pieces in its tray.
const playing = (game, mode) => async () => {
  const d = await game.dump();
  return d.mode === mode && !d.screenStack.includes('HomeScreen') && d.tray.some((p) => p !== null);
};

async function closeDailyReward(game) {
  await until('the daily reward', async () => (await game.screens()).includes('DailyRewardScreen'));
  await game.tapUntil({ object: daily }, 'the home screen',
                      async () => (await game.screens()).join() === 'HomeScreen');
}

test('a phone plays the tutorial and Classic by touch, reloads into the same game, and starts offline', async () => {
  const context = await phone(site.browser);
  const game = await Game.open(context, site.url);
  const first = await game.dump();
  assert.deepEqual(first.pointer.presses, 0);
  await closeDailyReward(game);

  // A first game of a mode opens the tutorial: its column, then its row, each by a drag.
  await game.tapUntil({ object: home + 'BlastMode' }, 'the tutorial',
                      async () => (await game.dump()).tutorial !== null);
  for (const step of [1, 2]) {
    await game.page.waitForTimeout(1500);  // the pieces fly into the tray
    const tutorial = (await game.dump()).tutorial;
    assert.equal(tutorial.step, step);
    const cells = tutorial.enabledCells;
    await game.dragPiece(0, cells[Math.floor(cells.length / 2)]);
    await until(`tutorial step ${step} done`, async () => {
      const t = (await game.dump()).tutorial;
      return t && (t.step > step || t.popupShown);
    }, 10);
  }
  await game.tapUntil({ object: popup }, 'a game',
                      async () => (await game.dump()).tutorial === null);

  // Back to the home screen, then Classic; three drops onto an empty board.
  await game.page.keyboard.press('Escape');
  await game.page.reload();
  await until('the game to start again', () => game.dump());
  game.cdp = await context.newCDPSession(game.page);
  await game.tapUntil({ object: home + 'ClassicMode' }, 'a Classic game', playing(game, 'Classic'));
  await game.page.waitForTimeout(1500);
  // A piece of even size has its centre between cells: half a cell either way lands it.
  const [a, b, c] = await Promise.all([[0, 0], [0, 1], [1, 0]].map((cell) => game.point({ cell })));
  const half = [(b[0] - a[0]) / 2, (c[1] - a[1]) / 2];
  const nudges = [[0, 0], [half[0], 0], [0, half[1]], [half[0], half[1]]];
  let placed = 0;
  for (const cell of [[3, 3], [6, 1], [1, 6], [6, 6], [1, 1]]) {
    for (const nudge of nudges) {
      if (placed === 3) break;
      const before = await game.dump();
      const tray = before.tray.findIndex((p) => p !== null);
      if (tray < 0) break;
      await game.dragPiece(tray, cell, nudge);
      await game.page.waitForTimeout(600);
      const now = await game.dump();
      if (now.score > before.score || occupied(now.board) !== occupied(before.board)) {
        ++placed;
        break;
      }
    }
  }
  assert.ok(placed >= 2, `only ${placed} drops landed`);
  const played = await game.dump();
  assert.ok(played.score > 0);

  // A reload loses nothing older than the game's save delay (a second): the page copies each
  // commit to IndexedDB, and its hide saves at once what the delay still held, as far as the
  // closing page lets it finish.
  await game.page.waitForTimeout(2000);
  await game.page.reload();
  await until('the reloaded game', () => game.dump());
  game.cdp = await context.newCDPSession(game.page);
  await game.tapUntil({ object: home + 'ClassicMode' }, 'the Classic game again',
                      playing(game, 'Classic'));
  const again = await game.dump();
  assert.deepEqual(again.board, played.board);
  assert.equal(again.score, played.score);

  // The service worker has the files: the page starts without a network.
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await game.page.reload();
  await until('the game to start offline', () => game.dump());
  assert.deepEqual(game.errors, []);
  await context.close();
});

// A still screen costs the phone nothing: the page runs no frames until something is due (at
// most one a second while still, as the window), and a touch starts them again.
test('a still page stops its frames until a touch', async () => {
  const context = await phone(site.browser);
  // The animation frames the page asks the browser for: a page that only skips its frames
  // still asks for sixty a second.
  await context.addInitScript(() => {
    const ask = window.requestAnimationFrame.bind(window);
    window.quadrixAsked = 0;
    window.requestAnimationFrame = (callback) => { ++window.quadrixAsked; return ask(callback); };
  });
  const game = await Game.open(context, site.url);
  await closeDailyReward(game);
  // Once the home screen's entrance has played, two seconds pass with a frame a second.
  const asked = [];
  await until('a still home screen', async () => {
    const before = await game.page.evaluate(() => window.quadrixAsked);
    await game.page.waitForTimeout(2000);
    asked.push(await game.page.evaluate(() => window.quadrixAsked) - before);
    return asked[asked.length - 1] <= 4;
  }, 12).catch(() => assert.fail(`animation frames in each 2 s of the home screen: ${asked}`));
  await game.tap({ object: home + 'ClassicMode' });
  await until('a Classic game after one tap', playing(game, 'Classic'), 5);
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('a phone set to Chinese shows every character of its texts', async () => {
  const context = await phone(site.browser, { locale: 'zh-CN' });
  const game = await Game.open(context, site.url);
  await until('Chinese texts', async () => {
    const texts = Object.values((await game.dump()).texts);
    return texts.some((t) => /[\u4e00-\u9fff]/.test(t));
  });
  assert.deepEqual(JSON.parse(await game.call('QuadrixUncovered')), []);
  if (process.env.QUADRIX_WEB_SHOTS) {
    await game.page.screenshot({ path: `${process.env.QUADRIX_WEB_SHOTS}/chinese.png` });
  }
  await context.close();
});
