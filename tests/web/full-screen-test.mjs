// Full screen on the page in headless Chromium, through the browser's own request: F11 shows the
// picture over the whole screen as the native export in whole blocks; B dragged there lands
// where the pointer is; Escape returns; the browser leaving full screen on its own is followed;
// the menu's "Full screen" goes in too.
//   node full-screen-test.mjs DRIVER_DIR SITE_DIR EXPORT_TOOL
import { execFileSync } from 'node:child_process';
import { readFileSync, mkdtempSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium, serveSite } from './local-site.mjs';
import { checks, decodePng } from './page-checks.mjs';

const [driverDir, siteDir, exportTool] = process.argv.slice(2);
if (!driverDir || !siteDir || !exportTool) {
  console.error('usage: node full-screen-test.mjs DRIVER_DIR SITE_DIR EXPORT_TOOL');
  process.exit(2);
}
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { check, crashed, closeAndFinish } = checks('full-screen');

const scratch = mkdtempSync(join(tmpdir(), 'lt-full-screen-test-'));
function nativePicture(options = []) {
  const file = join(scratch, 'p.png');
  execFileSync(exportTool, ['--presses', '1', ...options, file]);
  return decodePng(readFileSync(file));
}

// A screen two pictures high: each picture pixel a 2 x 2 block, 250 black pixels either side.
const screen = { width: 1500, height: 1000 };
const k = 2;
const left = 250;
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { ...screen, deviceScaleFactor: 1 });

// How many screen pixels differ from the picture in k x k blocks in the middle, black around.
async function screenDiffers(page, picture) {
  await page.evaluate(() => new Promise(requestAnimationFrame));
  const shot = decodePng(Buffer.from(await page.screenshot()));
  if (shot.width !== screen.width || shot.height !== screen.height) return Infinity;
  let differing = 0;
  for (let y = 0; y < shot.height; y += 1) {
    for (let x = 0; x < shot.width; x += 1) {
      const i = (y * shot.width + x) * 3;
      const px = Math.floor((x - left) / k), py = Math.floor(y / k);
      const inside = px >= 0 && px < picture.width && py >= 0 && py < picture.height;
      const j = (py * picture.width + px) * 3;
      for (let c = 0; c < 3; c += 1) {
        if (shot.rgb[i + c] !== (inside ? picture.rgb[j + c] : 0)) {
          differing += 1;
          break;
        }
      }
    }
  }
  return differing;
}
const fullScreenShown = (page) => page.evaluate(() => {
  const shown = document.fullscreenElement;
  return Boolean(shown && shown.querySelector('canvas'));
});
const waitFullScreen = (page, on) => page.waitForFunction((want) => Boolean(document.fullscreenElement) === want, { timeout: 5000 }, on);

try {
  const page = await browser.newPage();
  const noise = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') noise.push(m.text()); });
  page.on('pageerror', (e) => noise.push(String(e)));
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 30000 });
  await page.keyboard.press('Enter'); // Draw has the first focus
  const design = nativePicture();

  await page.keyboard.press('F11');
  await waitFullScreen(page, true);
  check(await fullScreenShown(page), 'F11: the browser shows the picture full screen');
  let differing = await screenDiffers(page, design);
  check(differing === 0, `the screen shows the export in ${k} x ${k} blocks, black around (${differing} pixels differ)`);

  // B at picture pixel (273, 429), dropped near (318, 393): it snaps to (5, 2).
  const at = (x, y) => [left + x * k + 1, y * k + 1];
  await page.mouse.move(...at(273, 429));
  await page.mouse.down();
  for (let step = 1; step <= 4; step += 1) await page.mouse.move(...at(273 + (45 * step) / 4, 429 - (36 * step) / 4));
  await page.mouse.up();
  await page.mouse.move(0, 0);
  const dragged = nativePicture(['--triangle', '0 0; 5 2; 1 4']);
  differing = await screenDiffers(page, dragged);
  check(differing === 0, `B dragged on the full screen: the export with that --triangle, in blocks (${differing} pixels differ)`);

  await page.keyboard.press('Escape');
  await waitFullScreen(page, false);
  const box = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    const r = c.getBoundingClientRect();
    return { width: c.width, height: c.height, boxWidth: r.width, boxHeight: r.height };
  });
  check(box.width === 500 && box.height === 500 && box.boxWidth === 500 && box.boxHeight === 500,
    `Escape: back in the drawing window, its picture 500 x 500 again: ${JSON.stringify(box)}`);

  // The browser leaves on its own (its own Escape): F11 then goes in again, not out.
  await page.keyboard.press('F11');
  await waitFullScreen(page, true);
  await page.evaluate(() => document.exitFullscreen());
  await waitFullScreen(page, false);
  await page.keyboard.press('F11');
  await waitFullScreen(page, true);
  check(await fullScreenShown(page), 'after the browser left full screen itself, F11 goes in again');
  await page.keyboard.press('F11');
  await waitFullScreen(page, false);

  // The picture's menu: "Full screen".
  const canvas = await (await page.$('canvas')).boundingBox();
  await page.mouse.click(canvas.x + 250, canvas.y + 250, { button: 'right' });
  const item = await page.evaluateHandle(() => [...document.querySelectorAll('[role="menu"] [role="menuitem"]')]
    .find((li) => li.firstChild.textContent === 'Full screen'));
  check(Boolean(await item.evaluate((li) => li && li.getAttribute('aria-keyshortcuts'))), 'the menu has "Full screen" (F11)');
  await item.click();
  await waitFullScreen(page, true);
  differing = await screenDiffers(page, dragged);
  check(differing === 0, `the menu's "Full screen": the export in blocks (${differing} pixels differ)`);
  await page.keyboard.press('Escape');
  await waitFullScreen(page, false);
  check(noise.length === 0, `no console error or warning${noise.length ? ': ' + noise.join(' | ') : ''}`);
  await page.close();
} catch (error) {
  crashed(error);
}
await closeAndFinish(browser, server, scratch);
