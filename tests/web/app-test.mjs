// The page as an app, in Debian's Chromium: installable (Chromium's own check), working offline
// after a first visit, a rebuild run whole on the next reload and an old build whole offline, a
// failed cache write leaving the page on the network, a phone's narrow screen with the windows
// stacked and the picture in whole device pixels, and printing the picture alone. Prints the
// first picture's time after navigation, first visit and with a warm service worker.
//   node app-test.mjs DRIVER_DIR SITE_DIR EXPORT_TOOL SOURCE_DIR BUILD_DIR
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, unlinkSync, appendFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium, serveSite } from './local-site.mjs';
import { checks, decodePng, reportPolicyViolations } from './page-checks.mjs';

const [driverDir, siteDir, exportTool, sourceDir, buildDir] = process.argv.slice(2);
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { check, crashed, closeAndFinish } = checks('app');

const scratch = mkdtempSync(join(tmpdir(), 'lt-app-test-'));
const exportFile = join(scratch, 'press.png');
execFileSync(exportTool, [exportFile]);
const press = decodePng(readFileSync(exportFile));

// The site written again from a copy of its sources, as a rebuild writes it.
function writeSite(site, changeSources = () => {}) {
  const sources = join(scratch, 'web-sources');
  rmSync(sources, { recursive: true, force: true });
  cpSync(join(sourceDir, 'web'), sources, { recursive: true });
  changeSources(sources);
  execFileSync('cmake', [`-DSOURCE=${sources}`, `-DSITE=${site}`,
    `-DMODULE=${join(buildDir, 'linear-transform-web.js')}`, `-DICONS=${join(buildDir, 'web-icons')}`,
    `-DSVG_ICON=${join(sourceDir, 'data', 'org.lineartransform.LinearTransform.svg')}`,
    '-P', join(sourceDir, 'cmake', 'WebSite.cmake')]);
  return readFileSync(join(site, 'service-worker.js'), 'utf8').match(/const VERSION = '([0-9a-f]+)'/)[1];
}

const noise = [];
async function newPage(browser) {
  const page = await browser.newPage();
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') noise.push(m.text()); });
  page.on('pageerror', (e) => noise.push(String(e)));
  await page.evaluateOnNewDocument(reportPolicyViolations);
  return page;
}
const ready = (page) => page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 30000 });
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
const firstPicture = (page) => page.evaluate(() => performance.getEntriesByName('lt-first-picture')[0].startTime);
// The build versions the page's own files were asked for with.
const versionsLoaded = (page) => page.evaluate(() => [...new Set(performance.getEntriesByType('resource')
  .map((e) => new URL(e.name)).filter((u) => u.origin === location.origin && !u.pathname.endsWith('service-worker.js'))
  .map((u) => u.searchParams.get('v')))]);
async function drawnPicture(page) {
  await page.click('.window[aria-label="Control Panel"] button.control');
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  });
}
function samePicture(rgba, expected) {
  for (let i = 0, j = 0; j < expected.rgb.length; i += 4, j += 3) {
    if (rgba[i] !== expected.rgb[j] || rgba[i + 1] !== expected.rgb[j + 1] || rgba[i + 2] !== expected.rgb[j + 2]) return false;
  }
  return rgba.length === (expected.rgb.length / 3) * 4;
}
// Device pixels against the export, each picture pixel a scale x scale block.
function sameBlocks(shot, expected, scale) {
  if (shot.width !== expected.width * scale || shot.height !== expected.height * scale) return false;
  for (let y = 0; y < shot.height; y += 1) {
    for (let x = 0; x < shot.width; x += 1) {
      const i = (y * shot.width + x) * 3;
      const j = (Math.floor(y / scale) * expected.width + Math.floor(x / scale)) * 3;
      if (shot.rgb[i] !== expected.rgb[j] || shot.rgb[i + 1] !== expected.rgb[j + 1] || shot.rgb[i + 2] !== expected.rgb[j + 2]) return false;
    }
  }
  return true;
}

const servers = [];
async function serve(dir) {
  const served = await serveSite(dir);
  servers.push(served.server);
  return served.origin;
}
const browsers = [];
try {
  // Chromium's installability check is in the whole browser, not in the headless shell.
  const full = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--disable-dev-shm-usage'],
  });
  browsers.push(full);
  const origin = await serve(siteDir);
  let page = await newPage(full);
  await page.goto(`${origin}/index.html`);
  await ready(page);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `Chromium finds the page installable${installabilityErrors.length ? `: ${JSON.stringify(installabilityErrors)}` : ''}`);
  const manifest = await session.send('Page.getAppManifest');
  check(manifest.errors.length === 0 && JSON.parse(manifest.data).display === 'standalone',
    `its manifest reads without errors${manifest.errors.length ? `: ${JSON.stringify(manifest.errors)}` : ''}`);

  // A first visit, a reload with the service worker warm, then offline.
  const shell = await launchChromium(puppeteer, { width: 1200, height: 800, deviceScaleFactor: 1 });
  browsers.push(shell);
  page = await newPage(shell);
  await page.goto(`${origin}/index.html`);
  await ready(page);
  const firstVisit = await firstPicture(page);
  await controlled(page);
  await page.reload();
  await ready(page);
  console.log(`     the first picture after navigation: first visit ${firstVisit.toFixed(0)} ms, with the service worker warm ${(await firstPicture(page)).toFixed(0)} ms`);
  await page.setOfflineMode(true);
  await page.reload();
  await ready(page);
  check(samePicture(await drawnPicture(page), press), 'offline, a reload still draws the export\'s picture');
  await page.setOfflineMode(false);

  // Print: the picture alone, at its size.
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => {
    const shown = [...document.querySelectorAll('body *')].filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden');
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { box: [r.x, r.y, r.width, r.height].join(' '), others: shown.filter((e) => !e.contains(document.querySelector('canvas'))).length };
  });
  const printShot = decodePng(Buffer.from(await page.screenshot({ clip: { x: 0, y: 0, width: 500, height: 500 } })));
  check(printed.box === '0 0 500 500' && printed.others === 0 && sameBlocks(printShot, press, 1),
    `printing shows the picture alone at 0,0, 500 x 500, pixel for pixel (${JSON.stringify(printed)})`);
  await page.emulateMediaType(null);
  await page.close();

  // A rebuild with a changed file: one reload runs the new build whole; offline, still whole.
  const rebuilt = join(scratch, 'site');
  const before = writeSite(rebuilt);
  const rebuiltOrigin = await serve(rebuilt);
  page = await newPage(shell);
  await page.goto(`${rebuiltOrigin}/index.html`);
  await ready(page);
  await controlled(page);
  const after = writeSite(rebuilt, (sources) => appendFileSync(join(sources, 'app.js'),
    "\ndocument.documentElement.dataset.build = 'changed';\n"));
  await page.reload();
  await ready(page);
  let build = await page.evaluate(() => document.documentElement.dataset.build);
  let versions = await versionsLoaded(page);
  check(before !== after && build === 'changed' && versions.join() === after,
    `after a rebuild one reload runs the new build's files, all of them (${before} -> ${versions.join()})`);
  await page.waitForFunction((v) => caches.keys().then((k) => k.join() === `linear-transform-${v}`), { timeout: 30000 }, after)
    .catch(() => {});
  await page.setOfflineMode(true);
  await page.reload();
  await ready(page);
  build = await page.evaluate(() => document.documentElement.dataset.build);
  versions = await versionsLoaded(page);
  check(build === 'changed' && versions.join() === after && (await page.evaluate(() => caches.keys())).join() === `linear-transform-${after}`,
    `offline the new build runs from its own cache, whole, the old cache gone (${versions.join()})`);
  await page.setOfflineMode(false);
  await page.close();

  // A cache write that fails: the page stays on the network and works.
  const broken = join(scratch, 'broken');
  writeSite(broken);
  unlinkSync(join(broken, 'icon-maskable-512.png'));
  const brokenOrigin = await serve(broken);
  page = await newPage(shell);
  page.on('console', () => {}); // the missing icon is expected noise here
  await page.goto(`${brokenOrigin}/index.html`);
  await ready(page);
  await new Promise((r) => setTimeout(r, 1500));
  const state = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return `${navigator.serviceWorker.controller === null} ${!(registration && registration.active)}`;
  });
  check(state === 'true true' && samePicture(await drawnPicture(page), press),
    `a precache that fails leaves no worker in charge, and the page draws from the network (${state})`);
  await page.close();
  noise.length = 0;

  // A phone: 390 x 844 at 3 device pixels per CSS pixel, touch.
  page = await newPage(shell);
  await page.emulate({
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126 Mobile Safari/537.36',
  });
  await page.goto(`${origin}/index.html`);
  await ready(page);
  const boxes = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('.window')].filter((w) => !w.hidden)
    .map((w) => { const r = w.getBoundingClientRect(); return [w.getAttribute('aria-label'), [r.left, r.top, r.right, r.bottom]]; })));
  const panel = boxes['Control Panel'];
  const drawing = boxes['Linear Transform'];
  check(panel && drawing && panel[3] < drawing[1] && drawing[2] <= 390,
    `on a phone the control panel stands above the drawing window, both within the width (${JSON.stringify(boxes)})`);
  await page.tap('.window[aria-label="Control Panel"] button.control');
  const canvasBox = await page.evaluate(() => { const r = document.querySelector('canvas').getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; });
  // The whole screen in device pixels; from the canvas's corner, 1000 x 1000 of them.
  const screen = decodePng(Buffer.from(await page.screenshot()));
  const [x0, y0, size] = [Math.round(canvasBox.x * 3), Math.round(canvasBox.y * 3), 1000];
  const shot = { width: size, height: size, rgb: Buffer.alloc(size * size * 3) };
  for (let y = 0; y < size; y += 1) screen.rgb.copy(shot.rgb, y * size * 3, ((y0 + y) * screen.width + x0) * 3, ((y0 + y) * screen.width + x0 + size) * 3);
  check(sameBlocks(shot, press, 2), `a tap on Draw draws; the picture is 2 x 2 device pixels per pixel, 1000 x 1000, as the export (${shot.width} x ${shot.height})`);
  await page.close();
  check(noise.length === 0, `no console error and no policy violation${noise.length ? `: ${noise.join(' | ')}` : ''}`);
} catch (error) {
  crashed(error);
}
await closeAndFinish(...browsers, ...servers, scratch);
