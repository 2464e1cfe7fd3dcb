// The Transform window's place on the page, as a table of common viewports: wholly inside the
// viewport, caption bar included; clear of every pixel of the drawing window's picture; its whole
// client shown, nothing to scroll to.
//   node placement-test.mjs DRIVER_DIR SITE_DIR
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { launchChromium, serveSite } from './local-site.mjs';
import { checks } from './page-checks.mjs';

const [driverDir, siteDir] = process.argv.slice(2);
if (!driverDir || !siteDir) {
  console.error('usage: node placement-test.mjs DRIVER_DIR SITE_DIR');
  process.exit(2);
}
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { check, crashed, finish } = checks('placement');
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer);

try {
  for (const [width, height] of [[1280, 720], [1366, 768], [1920, 1080]]) {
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
    check(inside && clear && !t.cut, `on screen, clear of the picture, nothing cut: ${row}`);
    await page.close();
  }
} catch (error) {
  crashed(error);
} finally {
  await browser.close();
  server.close();
}
finish();
