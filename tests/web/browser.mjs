// What the browser tests share: the page served on loopback, Debian's Chromium driven by
// playwright-core in a phone-sized touch context, the game's state read through the page's hooks,
// and a finger (touches sent as the browser's own input events, not the game's script).
import { chromium } from 'playwright-core';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const pageFolder = process.env.QUADRIX_WEB_PAGE || join(root, 'build', 'web', 'page');

// Debian's Chromium, headless.
export function launch() {
  return chromium.launch({
    executablePath: process.env.QUADRIX_CHROMIUM || '/usr/bin/chromium',
    // Root in a container has no sandbox for Chromium to drop into.
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
}

export async function start() {
  const server = await serve(pageFolder, 0);
  const browser = await launch();
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A phone: 390 x 844 CSS pixels at twice the density, touch only.
export async function phone(browser, options = {}) {
  return browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    locale: 'en-GB', ...options,
  });
}

export async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

export class Game {
  constructor(page) {
    this.page = page;
    this.cdp = null;
  }

  static async open(context, url) {
    const game = new Game(await context.newPage());
    game.errors = [];
    game.page.on('pageerror', (e) => game.errors.push(e.message));
    await game.page.goto(url + (process.env.QUADRIX_WEB_QUERY || ''));
    await until('the game to start', () => game.dump());
    game.cdp = await context.newCDPSession(game.page);
    return game;
  }

  async call(name, ...args) {
    return this.page.evaluate(([n, a]) => {
      if (!window.Module || !Module.calledRun || !Module.ccall) return null;
      return Module.ccall(n, 'string', a.map(() => 'string'), a);
    }, [name, args]);
  }

  async dump() {
    const text = await this.call('QuadrixDump');
    const d = text ? JSON.parse(text) : null;
    return d && d.screenStack ? d : null;
  }

  async screens() {
    return (await this.dump()).screenStack;
  }

  // A point the game's scripts name ({"object": path}, {"cell": [r, c]}, {"tray": i}) in CSS
  // pixels of the page.
  async point(where) {
    const at = JSON.parse(await this.call('QuadrixPoint', JSON.stringify(where)));
    if (!Array.isArray(at)) throw new Error(`no point ${JSON.stringify(where)}: ${at && at.error}`);
    return this.page.evaluate(([x, y]) => {
      const c = document.getElementById('canvas');
      const box = c.getBoundingClientRect();
      return [box.left + x * box.width / c.width, box.top + y * box.height / c.height];
    }, at);
  }

  async touch(type, at) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: at ? [{ x: at[0], y: at[1] }] : [],
    });
  }

  // A finger down and up at once: both arrive before the next frame.
  async tap(where) {
    const at = await this.point(where);
    await this.touch('touchStart', at);
    await this.touch('touchEnd');
  }

  // Taps until the condition holds: a screen may take a moment before it takes input.
  async tapUntil(where, what, test, seconds = 15) {
    const end = Date.now() + seconds * 1000;
    while (!(await test())) {
      if (Date.now() > end) throw new Error(`tapping ${JSON.stringify(where)} never gave ${what}`);
      await this.tap(where);
      await until(what, test, 0.5).catch(() => {});
    }
  }

  // Drags a tray piece so that its centre comes to rest over the cell (moved by `nudge` CSS
  // pixels), as a finger does: down, up past the drag threshold (the piece lifts above the
  // finger), then across, then up.
  async dragPiece(tray, cell, nudge = [0, 0]) {
    const start = await this.point({ tray });
    await this.touch('touchStart', start);
    let finger = start;
    for (let i = 1; i <= 4; ++i) {
      finger = [start[0], start[1] - 8 * i];
      await this.touch('touchMove', finger);
      await this.page.waitForTimeout(30);
    }
    const piece = await this.point({ tray });
    const target = await this.point({ cell });
    const end = [finger[0] + target[0] + nudge[0] - piece[0],
                 finger[1] + target[1] + nudge[1] - piece[1]];
    for (let i = 1; i <= 8; ++i) {
      const t = i / 8;
      await this.touch('touchMove', [finger[0] + (end[0] - finger[0]) * t,
                                     finger[1] + (end[1] - finger[1]) * t]);
      await this.page.waitForTimeout(30);
    }
    await this.page.waitForTimeout(100);
    if (process.env.QUADRIX_WEB_SHOTS) await this.page.screenshot({ path: `${process.env.QUADRIX_WEB_SHOTS}/drag.png` });
    await this.touch('touchEnd');
  }
}

export function occupied(board) {
  return board.join('').split('').filter((c) => c !== '.').length;
}
