// The Transform window's place on the page, as a table of common viewports: wholly inside the
// viewport, caption bar included; clear of every pixel of the drawing window's picture; its whole
// client shown, nothing to scroll to. On a viewport smaller than 1280 x 720 it still lies wholly
// inside, its client cut to fit and scrolling, and Tab reaches every control, each in view. A
// chosen item longer than its closed list ends there in dots.
//   node placement-test.mjs DRIVER_DIR SITE_DIR
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { launchChromium, serveSite } from './local-site.mjs';
import { checks, decodePng } from './page-checks.mjs';

const [driverDir, siteDir] = process.argv.slice(2);
if (!driverDir || !siteDir) {
  console.error('usage: node placement-test.mjs DRIVER_DIR SITE_DIR');
  process.exit(2);
}
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { check, crashed, closeAndFinish } = checks('placement');
// Tab from the window's first control, around the page: every control of the window that can have
// the focus gets it, each then wholly inside the window's visible client and the viewport.
async function everyControlReachedInView(page, caption) {
  const selector = `.window[aria-label="${caption}"] .client`;
  const count = await page.evaluate((s) => {
    const stops = [...document.querySelector(s).querySelectorAll('input, select, button, textarea, canvas[tabindex]')]
      .filter((e) => !e.disabled && !e.hidden && e.tabIndex >= 0 && e.offsetParent !== null);
    stops.forEach((e, i) => { e.dataset.stop = String(i); });
    stops[0].focus();
    return stops.length;
  }, selector);
  const reached = new Set();
  for (let press = 0; press < 4 * count + 20 && reached.size < count; press += 1) {
    const at = await page.evaluate((s) => {
      const e = document.activeElement;
      const client = document.querySelector(s);
      if (!client.contains(e) || e.dataset.stop === undefined) return null;
      const r = e.getBoundingClientRect(), c = client.getBoundingClientRect();
      const inView = r.left >= c.left - 0.5 && r.top >= c.top - 0.5 && r.right <= c.left + client.clientWidth + 0.5 &&
        r.bottom <= c.top + client.clientHeight + 0.5 && r.top >= 0 && r.bottom <= window.innerHeight;
      return { stop: e.dataset.stop, inView, what: e.getAttribute('aria-label') || e.textContent || e.id };
    }, selector);
    if (at) {
      if (!at.inView) {
        console.log(`     out of view when focused: ${at.what}`);
        return false;
      }
      reached.add(at.stop);
    }
    await page.keyboard.press('Tab');
  }
  if (reached.size < count) console.log(`     reached ${reached.size} of ${count} controls`);
  return reached.size === count;
}

// The long example chosen, as the user chooses it: its list's closed box, read from the screen, ends
// in three dots just left of its arrow (the last marks there each a few pixels wide and high, on
// one line), while the list still holds the whole text.
const longExample = 'w \u2260 1: a third column of 0.5, 0, 1 (w is not divided out)';
async function longItemEndsInDots(page) {
  const box = await page.evaluate((text) => {
    const list = [...document.querySelectorAll('.client select')].find((s) => [...s.options].some((o) => o.text === text));
    if (!list) return null;
    list.id ||= 'long-item-list';
    const r = list.getBoundingClientRect();
    return { id: list.id, x: Math.round(r.left), y: Math.round(r.top), width: Math.round(r.width), height: Math.round(r.height) };
  }, longExample);
  if (!box) return false;
  await page.select(`#${box.id}`, longExample);
  const whole = await page.evaluate((id) => {
    const list = document.getElementById(id);
    return list.options[list.selectedIndex].text;
  }, box.id);
  const { width, height, rgb } = decodePng(await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height } }));
  const at = (x, y) => rgb.subarray(3 * (y * width + x), 3 * (y * width + x) + 3);
  const ground = at(4, Math.floor(height / 2));
  const ink = (x, y) => Math.abs(at(x, y)[0] - ground[0]) + Math.abs(at(x, y)[1] - ground[1]) + Math.abs(at(x, y)[2] - ground[2]) > 150;
  const marks = [];
  let inMark = false;
  for (let x = width - 4; x >= 3 && marks.length <= 4; x -= 1) {
    const rows = [];
    for (let y = 3; y < height - 3; y += 1) if (ink(x, y)) rows.push(y);
    if (rows.length === 0) {
      inMark = false;
      continue;
    }
    if (!inMark) marks.push({ columns: 0, top: rows[0], bottom: rows.at(-1) });
    inMark = true;
    const mark = marks.at(-1);
    mark.columns += 1;
    mark.top = Math.min(mark.top, rows[0]);
    mark.bottom = Math.max(mark.bottom, rows.at(-1));
  }
  const dots = marks.slice(1, 4); // the first from the right is the arrow
  return whole === longExample && dots.length === 3 &&
    dots.every((d) => d.columns <= 3 && d.bottom - d.top <= 2 && Math.abs(d.bottom - dots[0].bottom) <= 1);
}

const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer);

try {
  for (const [width, height] of [[1024, 600], [1280, 720], [1366, 768], [1920, 1080]]) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
    await page.goto(`${origin}/index.html?explore`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 30000 });
    const boxes = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('.window')].map((w) => {
      const outer = w.getBoundingClientRect();
      const client = w.querySelector('.client');
      const inner = client.getBoundingClientRect();
      return [w.querySelector('.caption span').textContent, {
        outer: [outer.left, outer.top, outer.right, outer.bottom],
        client: [inner.left, inner.top, inner.right, inner.bottom],
        cut: client.scrollHeight > client.clientHeight || client.scrollWidth > client.clientWidth,
      }];
    })));
    const t = boxes.Transform, d = boxes['Linear Transform'];
    const row = `${width}x${height}: drawing client ${d.client.join(',')}; Transform ${t.outer.join(',')}`;
    const inside = t.outer[0] >= 0 && t.outer[1] >= 0 && t.outer[2] <= width && t.outer[3] <= height;
    const clear = t.outer[2] <= d.client[0] || t.outer[0] >= d.client[2] || t.outer[3] <= d.client[1] || t.outer[1] >= d.client[3];
    if (width < 1280 || height < 720) {
      check(inside && t.cut, `on screen, cut to fit, scrolling: ${row}`);
      check(await everyControlReachedInView(page, 'Transform'), `${width}x${height}: Tab reaches every control of the Transform window, each in view`);
      await page.close();
      continue;
    }
    check(inside && clear && !t.cut, `on screen, clear of the picture, nothing cut: ${row}`);
    if (width === 1366) check(await longItemEndsInDots(page), `${width}x${height}: a long chosen item ends in dots in its closed list, kept whole`);
    await page.close();
  }
} catch (error) {
  crashed(error);
}
await closeAndFinish(browser, server);
