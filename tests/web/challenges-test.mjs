// The Challenges window's progress on the page, as a learner meets it: a level solved from the
// address is kept in the page's local storage, still marked after a new visit and a reload; a
// garbled stored value is named in the window, never a page error, and kept aside under its own
// key when the next level solved writes the progress afresh.
//   node challenges-test.mjs DRIVER_DIR SITE_DIR
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { launchChromium, serveSite } from './local-site.mjs';
import { checks } from './page-checks.mjs';

const [driverDir, siteDir] = process.argv.slice(2);
if (!driverDir || !siteDir) {
  console.error('usage: node challenges-test.mjs DRIVER_DIR SITE_DIR');
  process.exit(2);
}
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { check, crashed, closeAndFinish } = checks('challenges');
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { width: 1366, height: 768, deviceScaleFactor: 1 });
const key = 'linear-transform-challenges';
const solveLevel4 = `${origin}/index.html?challenge=4&matrix=${encodeURIComponent('1 0 0; 0 1 0; 2 1 1')}`;
const errors = [];

const ready = (page) => page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 30000 });
const stored = (page) => page.evaluate((k) => [localStorage.getItem(k), localStorage.getItem(`${k}.damaged`)], key);
// The Challenges window's list and feedback, opened from the picture's menu where it is not open.
async function challenges(page) {
  const open = () => page.evaluate(() => {
    const w = document.querySelector('.window[aria-label="Challenges"]');
    return w && !w.hidden;
  });
  if (!(await open())) {
    const box = await (await page.$('canvas')).boundingBox();
    await page.mouse.click(box.x + 250, box.y + 250, { button: 'right' });
    await page.evaluate(() => [...document.querySelectorAll('[role="menu"] [role="menuitem"]')]
      .find((li) => li.firstChild.textContent === 'Challenges\u2026').click());
    await page.waitForFunction(() => {
      const w = document.querySelector('.window[aria-label="Challenges"]');
      return w && !w.hidden;
    }, { timeout: 10000 });
  }
  return page.evaluate(() => {
    const w = document.querySelector('.window[aria-label="Challenges"]');
    const list = w.querySelector('select');
    return {
      items: [...list.options].map((o) => o.text), chosen: list.selectedIndex,
      feedback: w.querySelector('[aria-label="Feedback"]').textContent,
    };
  });
}

try {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(`${origin}/index.html`);
  await ready(page);
  check((await stored(page))[0] === null, 'nothing is stored before a level is solved');

  await page.goto(solveLevel4);
  await ready(page);
  let shown = await challenges(page);
  check(shown.feedback.startsWith('Met'), `the address's matrix meets level 4: ${shown.feedback}`);
  check((await stored(page))[0] === 'linear-transform challenges solved: 4\n', `level 4 is stored: ${(await stored(page))[0]}`);

  await page.goto(`${origin}/index.html`);
  await ready(page);
  shown = await challenges(page);
  check(shown.items[3] === '4. Type the third row (solved)' && shown.items[0] === '1. Slide right' && shown.chosen === 0,
    `a new visit: level 4 still solved, the window at level 1: ${shown.items.slice(0, 4)} (${shown.chosen})`);
  await page.reload();
  await ready(page);
  shown = await challenges(page);
  check(shown.items[3] === '4. Type the third row (solved)', `after a reload level 4 is still solved: ${shown.items[3]}`);

  const garbled = 'linear-transform challenges solved: 4 \u00ff\u0001 1e9';
  await page.evaluate((k, v) => localStorage.setItem(k, v), key, garbled);
  await page.reload();
  await ready(page);
  shown = await challenges(page);
  check(shown.items[3] === '4. Type the third row', `a garbled value marks no level: ${shown.items[3]}`);
  check(shown.feedback.startsWith('The solved challenges in the page\'s storage are damaged (it holds something other than level numbers) and are left aside.'),
    `a garbled value is named in the window: ${shown.feedback}`);
  check((await stored(page))[0] === garbled, 'a visit that solves nothing leaves the garbled value as it was');
  await page.goto(solveLevel4);
  await ready(page);
  const [fresh, aside] = await stored(page);
  check(fresh === 'linear-transform challenges solved: 4\n' && aside === garbled,
    `the next level solved stores the progress afresh, the garbled value kept aside: ${JSON.stringify([fresh, aside])}`);
  check(errors.length === 0, `no page error: ${errors.join('; ')}`);
  await page.close();
} catch (error) {
  crashed(error);
}
await closeAndFinish(browser, server);
