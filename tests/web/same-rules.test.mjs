// One seeded script, played by the desktop build headless and by the page headless: the two
// state dumps are the same, so the page plays by the same rules.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { phone, root, start, until } from './browser.mjs';

const native = process.env.QUADRIX_NATIVE || join(root, 'build', 'release', 'quadrix');
const script = [
  { wait: 1.7 },
  { tap: { object: 'Canvas/SafeArea/DailyRewardScreen/Panel/Close' } },
  { wait: 0.6 },
  { tap: { object: 'Canvas/SafeArea/HomeScreen/ClassicMode' } },
  { wait: 1.5 },
  { drop: { tray: 0, cell: [0, 2] } },
  { wait: 1.2 },
  { drop: { tray: 1, cell: [2, 0] } },
  { wait: 2.5 },
  { quit: true },
];
const options = ['--headless', '--seed', '7', '--size', '540x960'];

let site;
before(async () => { site = await start(); });
after(async () => { await site.close(); });

test('a seeded script leaves the same state natively and in the page', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'quadrix-same-'));
  try {
    writeFileSync(join(dir, 'script.json'), JSON.stringify(script));
    execFileSync(native, [...options, '--data-dir', join(dir, 'data'), '--script',
                          join(dir, 'script.json'), '--dump-state', join(dir, 'dump.json')],
                 { env: { ...process.env, LANG: 'en_US.UTF-8', LC_ALL: 'en_US.UTF-8' }, stdio: 'inherit' });
    const expected = JSON.parse(readFileSync(join(dir, 'dump.json'), 'utf8'));

    const context = await phone(site.browser, { locale: 'en-US' });
    const page = await context.newPage();
    const query = new URLSearchParams({
      args: [...options, '--dump-state', '/dump.json'].join(' '), script: JSON.stringify(script),
    });
    await page.goto(`${site.url}?${query}`);
    const finished = await until('the page to finish the script', () =>
      page.evaluate(() => (window.quadrixExit === undefined ? null : { status: window.quadrixExit })), 120);
    assert.equal(finished.status, 0);
    const actual = JSON.parse(await page.evaluate(() => Module.readFile('/dump.json')));
    await context.close();

    assert.ok(!expected.screenStack.includes('HomeScreen'), 'the script plays');
    assert.deepEqual(actual, expected);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
