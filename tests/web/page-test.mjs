// The web page in headless Chromium, driven by puppeteer-core: both windows in their places, the
// keyboard, every pixel of the canvas against the native export, the description, a fault's
// dialog, the close rules and Exit, the address's settings, and no console error or warning.
//   node page-test.mjs DRIVER_DIR SITE_DIR EXPORT_TOOL
import { execFileSync } from 'node:child_process';
import { readFileSync, mkdirSync, mkdtempSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchChromium, serveSite } from './local-site.mjs';
import { checks, decodePng, reportPolicyViolations } from './page-checks.mjs';

const [driverDir, siteDir, exportTool] = process.argv.slice(2);
if (!driverDir || !siteDir || !exportTool) {
  console.error('usage: node page-test.mjs DRIVER_DIR SITE_DIR EXPORT_TOOL');
  process.exit(2);
}
if (!existsSync(join(driverDir, 'node_modules', 'puppeteer-core'))) {
  console.error(`page-test: no driver in ${driverDir}; install it with scripts/install-web-driver.sh`);
  process.exit(1);
}
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');

const { check, crashed, closeAndFinish } = checks('page');

const scratch = mkdtempSync(join(tmpdir(), 'lt-page-test-'));
function nativePicture(presses, options = []) {
  const file = join(scratch, `p${presses}.png`);
  execFileSync(exportTool, ['--presses', String(presses), ...options, file]);
  return decodePng(readFileSync(file));
}
function nativeDescription(presses) {
  return execFileSync(exportTool, ['--presses', String(presses), '--describe']).toString().trim();
}

// ---- The site, served on 127.0.0.1, and the browser.
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { width: 800, height: 700, deviceScaleFactor: 1 });

const consoleNoise = [];
async function open(query = '') {
  return openUrl(`${origin}/index.html${query}`);
}
async function openUrl(url) {
  const page = await browser.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn' || m.type() === 'warning') consoleNoise.push(m.text());
  });
  page.on('pageerror', (e) => consoleNoise.push(String(e)));
  page.on('requestfailed', (r) => consoleNoise.push(`failed: ${r.url()}`));
  page.on('response', (r) => { if (r.status() >= 400) consoleNoise.push(`${r.status()}: ${r.url()}`); });
  await page.evaluateOnNewDocument(reportPolicyViolations);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true' || document.getElementById('status').textContent, { timeout: 30000 });
  return page;
}

async function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { width: d.width, height: d.height, rgba: Array.from(d.data) };
  });
}
function differingPixels(shown, expected) {
  if (shown.width !== expected.width || shown.height !== expected.height) return Infinity;
  let differing = 0;
  for (let i = 0, j = 0; j < expected.rgb.length; i += 4, j += 3) {
    if (shown.rgba[i] !== expected.rgb[j] || shown.rgba[i + 1] !== expected.rgb[j + 1] ||
        shown.rgba[i + 2] !== expected.rgb[j + 2] || shown.rgba[i + 3] !== 255) differing += 1;
  }
  return differing;
}
async function windowBoxes(page) {
  return page.evaluate(() => [...document.querySelectorAll('.window')].map((w) => {
    const r = w.getBoundingClientRect();
    const client = w.querySelector('.client').getBoundingClientRect();
    return {
      caption: w.querySelector('.caption span').textContent, hidden: w.hidden,
      left: r.left, top: r.top, width: r.width, height: r.height,
      clientLeft: client.left, clientTop: client.top, clientWidth: client.width, clientHeight: client.height,
    };
  }));
}
const buttonNamed = (page, name) => page.evaluateHandle(
  (n) => [...document.querySelectorAll('button.control')].find((b) => b.textContent === n), name);
const closeBoxOf = (page, caption) => page.evaluateHandle(
  (c) => [...document.querySelectorAll('.window')].find((w) => w.getAttribute('aria-label') === c)
    .querySelector('.close'), caption);

try {
  const one = nativePicture(1);
  const two = nativePicture(2);

  // Start-up: both windows where the design puts them, first focus on Draw.
  let page = await open();
  const boxes = await windowBoxes(page);
  const panel = boxes.find((b) => b.caption === 'Control Panel');
  const drawing = boxes.find((b) => b.caption === 'Linear Transform');
  check(panel && panel.left === 14 && panel.top === 41 && panel.width === 205 && panel.height === 121,
    `control panel's frame at 14,41, 205 x 121: ${JSON.stringify(panel)}`);
  check(drawing && drawing.left === 220 && drawing.top === 40 && drawing.clientWidth === 500 &&
    drawing.clientHeight === 500, `drawing window at 220,40 with a 500 x 500 client: ${JSON.stringify(drawing)}`);
  const captions = await page.evaluate(() => [...document.querySelector('.window[aria-label="Control Panel"]')
    .querySelectorAll('button.control, .text')].map((e) => e.textContent));
  check(JSON.stringify(captions) === JSON.stringify(['Draw', 'Exit', '\u00a9', 'Graph2d 2005']),
    `the panel's controls in tab order: ${JSON.stringify(captions)}`);
  check(await page.evaluate(() => document.activeElement.textContent) === 'Draw', 'first focus on Draw');
  const canvasRole = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    return [c.getAttribute('role'), c.getAttribute('aria-label'), c.width, c.height,
      getComputedStyle(c).imageRendering, c.getBoundingClientRect().width].join(' ');
  });
  check(canvasRole === 'img Picture 500 500 pixelated 500', `the canvas: ${canvasRole}`);
  const white = await canvasPixels(page);
  check(white.rgba.every((v) => v === 255), 'the picture starts white');

  // Enter presses the focused Draw; Space too; Tab goes on to Exit.
  await page.keyboard.press('Enter');
  let shown = await canvasPixels(page);
  check(differingPixels(shown, one) === 0, `after Enter on Draw the canvas equals the export after 1 press (${differingPixels(shown, one)} pixels differ)`);
  const described = await page.evaluate(() => document.getElementById(document.querySelector('canvas').getAttribute('aria-describedby')).textContent);
  check(described === nativeDescription(1), 'the canvas\'s description is the export\'s --describe after 1 press');
  const announced = await page.evaluate(() => document.getElementById('announcer').textContent);
  check(announced === described, 'the description is announced in the polite live region');
  await page.keyboard.press('Space');
  shown = await canvasPixels(page);
  check(differingPixels(shown, two) === 0, `after Space the canvas equals the export after 2 presses (${differingPixels(shown, two)} pixels differ)`);
  check(await page.evaluate(() => document.getElementById(document.querySelector('canvas').getAttribute('aria-describedby')).textContent) === nativeDescription(2),
    'the description follows the second press');
  await page.keyboard.press('Tab');
  check(await page.evaluate(() => document.activeElement.textContent) === 'Exit', 'Tab moves on to Exit');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');

  // A fault: the dialog with its text, and the next press still draws.
  await page.evaluate(() => window.linearTransform.faultNextDraw());
  await (await buttonNamed(page, 'Draw')).click();
  const dialog = await page.evaluate(() => ({ open: document.getElementById('fault').open, text: document.getElementById('fault-text').textContent }));
  check(dialog.open && dialog.text === 'Floating point division by zero', `a fault shows the dialog: ${JSON.stringify(dialog)}`);
  await page.click('#fault button');
  check(await page.evaluate(() => !document.getElementById('fault').open), 'OK closes the dialog');
  await (await buttonNamed(page, 'Draw')).click();
  shown = await canvasPixels(page);
  check(differingPixels(shown, two) === 0, 'the press after the fault draws the picture again');

  // At twice the density the canvas fills its box with each picture pixel a 2 x 2 block of
  // device pixels, never smoothed.
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 2 });
  const shot = decodePng(Buffer.from(await page.screenshot({
    clip: { x: drawing.clientLeft, y: drawing.clientTop, width: 500, height: 500 },
  })));
  let unlike = 0;
  for (let y = 0; y < shot.height; y += 1) {
    for (let x = 0; x < shot.width; x += 1) {
      const i = (y * shot.width + x) * 3;
      const j = ((y >> 1) * 500 + (x >> 1)) * 3;
      if (shot.rgb[i] !== two.rgb[j] || shot.rgb[i + 1] !== two.rgb[j + 1] || shot.rgb[i + 2] !== two.rgb[j + 2]) unlike += 1;
    }
  }
  check(shot.width === 1000 && shot.height === 1000 && unlike === 0,
    `at density 2 the canvas shows each picture pixel as a 2 x 2 block (${shot.width} x ${shot.height}, ${unlike} device pixels otherwise)`);
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });

  // Closing the panel only hides it; Exit ends the program.
  await (await closeBoxOf(page, 'Control Panel')).click();
  let after = await windowBoxes(page);
  check(after.find((b) => b.caption === 'Control Panel').hidden && !after.find((b) => b.caption === 'Linear Transform').hidden,
    'closing the control panel hides it, the drawing window stays');
  await page.close();

  page = await open();
  await (await buttonNamed(page, 'Exit')).click();
  const ended = await page.evaluate(() => [document.body.classList.contains('ended'), document.getElementById('status').textContent].join(' '));
  check(ended === 'true The program has ended', `Exit ends the program: ${ended}`);
  await page.close();

  page = await open();
  await (await closeBoxOf(page, 'Linear Transform')).click();
  check(await page.evaluate(() => document.getElementById('status').textContent) === 'The program has ended',
    'closing the drawing window ends the program');
  await page.close();

  // The address's settings: another matrix, and a refusal in words.
  const rotation = '0,1,0,-1,0,0,0,0,1';
  page = await open(`?matrix=${rotation}`);
  await (await buttonNamed(page, 'Draw')).click();
  shown = await canvasPixels(page);
  const rotated = nativePicture(1, ['--matrix', rotation]);
  check(differingPixels(shown, rotated) === 0, 'the address\'s matrix draws as the export with --matrix');
  await page.close();
  page = await open('?matrix=1,2');
  const refusal = await page.evaluate(() => document.getElementById('status').textContent);
  check(refusal.startsWith('The address\'s settings are not valid: --matrix'), `bad settings are refused in words: ${refusal}`);
  await page.close();

  // The Transform window: the picture's menu from the mouse and the keyboard, live typing, the
  // address following the scene, a bad field, and copy and save.
  const downloads = join(scratch, 'downloads');
  await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  page = await open();
  const canvasBox = await (await page.$('canvas')).boundingBox();
  const hint = await page.evaluate(() => document.querySelector('canvas').title);
  check(/Right-click/.test(hint) && /Ctrl\+M/.test(hint) && /Transform window/.test(hint),
    `the picture's tooltip names its menu, Ctrl+M and the Transform window: ${hint}`);
  await page.mouse.click(canvasBox.x + 250, canvasBox.y + 250, { button: 'right' });
  const menu = await page.evaluate(() => [...document.querySelectorAll('[role="menu"] [role="menuitem"]')]
    .map((li) => `${li.firstChild.textContent}|${li.getAttribute('aria-keyshortcuts')}`));
  check(JSON.stringify(menu) === JSON.stringify(['Change the transform\u2026|Control+M', 'Copy picture|Control+C', 'Save picture as\u2026|Control+S',
    'Show the transform moving|F8', 'Stop the motion|Escape', 'Undo|Control+Z', 'Redo|Control+Shift+Z', 'Full screen|F11', 'Challenges\u2026|null',
    'Copy the challenge\'s link|null']),
    `a right click opens the picture's menu: ${JSON.stringify(menu)}`);
  const shows = await page.evaluate(() => [...document.querySelectorAll('[role="menu"] [role="menuitemcheckbox"]')]
    .map((li) => `${li.textContent}|${li.getAttribute('aria-checked')}`));
  check(shows.length === 6 && shows[0] === 'Show: Corner names|false' && shows[5] === 'Show: Each step\'s image|false',
    `the menu's Show items are check items, none ticked: ${JSON.stringify(shows)}`);
  await page.keyboard.press('Escape');
  check(await page.evaluate(() => !document.querySelector('[role="menu"]')), 'Escape closes the menu');
  await page.focus('canvas');
  await page.keyboard.down('Shift');
  await page.keyboard.press('F10');
  await page.keyboard.up('Shift');
  check(await page.evaluate(() => document.activeElement.getAttribute('role')) === 'menuitem', 'Shift+F10 opens the menu on the focused picture');
  await page.keyboard.press('t');
  const opened = await page.evaluate(() => {
    const w = document.querySelector('.window[aria-label="Transform"]');
    return w && !w.hidden && w.contains(document.activeElement) && document.activeElement.getAttribute('aria-label');
  });
  check(opened === 'M row x, column x\'', `its "t" opens the Transform window with the focus on the matrix: ${opened}`);
  const rotationTyped = ['0', '1', '0', '-1', '0', '0', '0', '0', '1'];
  for (const [i, value] of rotationTyped.entries()) {
    if (i) await page.keyboard.press('Tab');
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type(value);
  }
  shown = await canvasPixels(page);
  check(differingPixels(shown, rotated) === 0, `typing a rotation redraws the canvas as the export with --matrix (${differingPixels(shown, rotated)} pixels differ)`);
  const address = await page.evaluate(() => location.search);
  check(address === '?matrix=0+1+0;+-1+0+0;+0+0+1&triangle=0+0;+4+1;+1+4&window=-2+9+-1+13', `the address follows the scene: ${address}`);
  await page.evaluate(() => {
    const label = [...document.querySelectorAll('.window[aria-label="Transform"] label')].find((l) => l.textContent === 'x min');
    document.getElementById(label.htmlFor).focus();
  });
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type('abc');
  const invalid = await page.evaluate(() => {
    const field = document.activeElement;
    return [field.getAttribute('aria-invalid'), document.getElementById(field.getAttribute('aria-describedby')).textContent,
      document.querySelector('.window[aria-label="Transform"] [role="status"]').textContent].join('|');
  });
  check(invalid === 'true|x min: "abc" is not a number|x min: "abc" is not a number', `a bad field is marked and named: ${invalid}`);
  shown = await canvasPixels(page);
  check(differingPixels(shown, rotated) === 0, 'the picture stays as it was');
  // On a button of the Transform window Ctrl+Z undoes the scene's last change, Ctrl+Shift+Z
  // redoes it.
  await page.focus('.window[aria-label="Transform"] button.control');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  const undone = differingPixels(await canvasPixels(page), rotated);
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  await page.keyboard.press('z');
  await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
  const redone = differingPixels(await canvasPixels(page), rotated);
  check(undone > 0 && redone === 0, `Ctrl+Z and Ctrl+Shift+Z on a button undo and redo (${undone}, ${redone} pixels differ)`);
  // Ctrl+C on the control panel: the picture on the clipboard as a PNG.
  await page.focus('.window[aria-label="Control Panel"] button.control');
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  const clipboard = await page.evaluate(async () => {
    // The page writes it asynchronously: read until the picture is there.
    let item = null;
    for (let i = 0; i < 100 && !item; i += 1) {
      item = (await navigator.clipboard.read()).find((it) => it.types.includes('image/png'));
      if (!item) await new Promise((r) => setTimeout(r, 20));
    }
    const blob = await item.getType('image/png');
    const bitmap = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    c.drawImage(bitmap, 0, 0);
    const d = c.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: d.width, height: d.height, rgba: Array.from(d.data) };
  }).catch((error) => ({ error: String(error) }));
  check(!clipboard.error && differingPixels(clipboard, rotated) === 0, `Ctrl+C puts the picture on the clipboard${clipboard.error ? ': ' + clipboard.error : ''}`);
  // Ctrl+S: a download named linear-transform.png, the export's bytes.
  mkdirSync(downloads);
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  const saved = join(downloads, 'linear-transform.png');
  for (let i = 0; i < 100 && !existsSync(saved); i += 1) await new Promise((r) => setTimeout(r, 50));
  const exportedRotation = join(scratch, 'rotation.png');
  execFileSync(exportTool, ['--matrix', rotation, exportedRotation]);
  check(existsSync(saved) && readFileSync(saved).equals(readFileSync(exportedRotation)), 'Ctrl+S downloads linear-transform.png, the export\'s bytes');
  // F8 plays the motion at the display's rate: the picture moves, then ends on the export's,
  // with one word to screen readers; Escape stops a play at once.
  await page.focus('canvas');
  await page.keyboard.press('F8');
  const moving = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
  shown = await canvasPixels(page);
  check(moving && differingPixels(shown, rotated) > 0, 'F8 plays the motion: the picture moves');
  await page.waitForFunction(() => document.getElementById('announcer').textContent.startsWith('played the transform; '), { timeout: 5000 })
    .catch(() => {});
  shown = await canvasPixels(page);
  const heard = await page.evaluate(() => document.getElementById('announcer').textContent);
  check(differingPixels(shown, rotated) === 0 && heard.startsWith('played the transform; '),
    `the play ends on the export's picture and says so once: ${heard.slice(0, 40)}`);
  await page.keyboard.press('F8');
  await new Promise((r) => setTimeout(r, 300));
  await page.keyboard.press('Escape');
  shown = await canvasPixels(page);
  check(differingPixels(shown, rotated) === 0, 'Escape stops the play at once on the still picture');
  // Where the browser asks for less motion, the still picture at once, and the status says so.
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.keyboard.press('F8');
  shown = await canvasPixels(page);
  const reducedHeard = await page.evaluate(() => document.getElementById('announcer').textContent);
  check(differingPixels(shown, rotated) === 0 && reducedHeard.startsWith('showed the still picture at once, as the system asks for less motion'),
    `less motion: the still picture at once: ${reducedHeard.slice(0, 50)}`);
  await page.emulateMediaFeatures([]);
  // A reload keeps the scene.
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await (await buttonNamed(page, 'Draw')).click();
  shown = await canvasPixels(page);
  check(differingPixels(shown, rotated) === 0, 'after a reload Draw draws the same scene');
  await page.close();

  // Grabbing the picture: B dragged by the mouse, Ctrl+Z, the wheel about the pointer, and B
  // dragged by a finger; each picture the export's of the scene the Transform window then writes.
  page = await open();
  await page.keyboard.press('Enter');
  const grabBox = await (await page.$('canvas')).boundingBox();
  const at = (x, y) => [grabBox.x + x + 0.5, grabBox.y + y + 0.5];
  check(await page.evaluate(() => getComputedStyle(document.querySelector('canvas')).touchAction) === 'none',
    'the canvas keeps touches for itself (touch-action: none)');
  await page.mouse.move(...at(273, 429));
  check(await page.evaluate(() => getComputedStyle(document.querySelector('canvas')).cursor) === 'grab',
    'over corner B the cursor is a grab hand');
  await page.mouse.down();
  await page.mouse.move(...at(318, 393), { steps: 4 });
  await page.evaluate(() => new Promise(requestAnimationFrame)); // moves are sent once a frame
  const note = await page.evaluate(() => { const n = document.querySelector('.picture-note'); return n && !n.hidden ? n.textContent : ''; });
  check(note === 'B (5, 2)', `while dragging, the corner's name and place beside it: ${note}`);
  await page.mouse.up();
  const draggedB = nativePicture(1, ['--triangle', '0 0; 5 2; 1 4']);
  shown = await canvasPixels(page);
  check(differingPixels(shown, draggedB) === 0, `a mouse drag of B to (5, 2): the export's picture (${differingPixels(shown, draggedB)} pixels differ)`);
  check(await page.evaluate(() => location.search.includes('triangle=')), 'the address follows the drag');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyZ');
  await page.keyboard.up('Control');
  shown = await canvasPixels(page);
  check(differingPixels(shown, one) === 0, `Ctrl+Z: the design's picture again (${differingPixels(shown, one)} pixels differ)`);
  await page.mouse.move(...at(100, 300));
  await page.mouse.wheel({ deltaY: -100 });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Control');
  const commandLine = await page.evaluate(() => [...document.querySelectorAll('input')]
    .find((i) => (i.getAttribute('aria-label') || '') === 'As a command line').value);
  const words = [...commandLine.matchAll(/"([^"]*)"|(\S+)/g)].map((m) => m[1] ?? m[2]).slice(1);
  const zoomed = nativePicture(1, words);
  shown = await canvasPixels(page);
  check(words.includes('--window') && differingPixels(shown, zoomed) === 0,
    `a notch of the wheel zooms about the pointer: ${commandLine} (${differingPixels(shown, zoomed)} pixels differ)`);
  await page.close();

  page = await open();
  // A touch screen: the page starts again with it.
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1, hasTouch: true });
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.keyboard.press('Enter');
  await page.touchscreen.touchStart(...at(273, 429));
  await page.touchscreen.touchMove(...at(290, 410));
  await page.touchscreen.touchMove(...at(318, 393));
  await page.evaluate(() => new Promise(requestAnimationFrame));
  const fingerNote = await page.evaluate(() => { const n = document.querySelector('.picture-note'); return n && !n.hidden ? n.textContent : ''; });
  check(fingerNote === 'B (5, 2)', `the picture follows the finger as it moves: ${fingerNote}`);
  await page.touchscreen.touchEnd();
  shown = await canvasPixels(page);
  check(differingPixels(shown, draggedB) === 0, `a finger's drag of B to (5, 2): the export's picture (${differingPixels(shown, draggedB)} pixels differ)`);
  await page.close();

  // The Transform window's slider: a range input named for screen readers with its position in
  // words; the arrow keys turn the step a degree each, Page Up by 15, and the canvas follows.
  page = await open('?steps=rotate+30;+scale+1.5&explore');
  await page.waitForSelector('.window[aria-label="Transform"] input[type="range"]');
  const sliderState = () => page.evaluate(() => {
    const r = document.querySelector('.window[aria-label="Transform"] input[type="range"]');
    return [r.getAttribute('aria-label'), r.min, r.max, r.value, r.getAttribute('aria-valuetext')].join('|');
  });
  const startState = await sliderState();
  check(startState === 'Value to vary|-50|50|15|step 2, scale: the factor, 1.5', `the slider is named and says its position: ${startState}`);
  await page.evaluate(() => {
    const label = [...document.querySelectorAll('.window[aria-label="Transform"] label')].find((l) => l.textContent === 'Vary');
    const select = document.getElementById(label.htmlFor);
    select.selectedIndex = 0;
    select.dispatchEvent(new Event('change'));
  });
  await page.focus('.window[aria-label="Transform"] input[type="range"]');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('PageUp');
  const turnedState = await sliderState();
  check(turnedState === 'Value to vary|-180|180|47|step 1, rotate: the angle, 47\u00b0', `the keys move the slider by a degree and a page: ${turnedState}`);
  shown = await canvasPixels(page);
  const turned = nativePicture(1, ['--steps', 'rotate 47; scale 1.5']);
  check(differingPixels(shown, turned) === 0, `the canvas follows the slider (${differingPixels(shown, turned)} pixels differ)`);
  const turnedAddress = await page.evaluate(() => location.search);
  check(turnedAddress.startsWith('?steps=rotate+47;+scale+1.5&'), `the address follows the slider: ${turnedAddress}`);
  if (process.env.LT_SLIDER_SHOT) {
    const frame = await page.$('.window[aria-label="Transform"]');
    await frame.screenshot({ path: process.env.LT_SLIDER_SHOT });
  }
  await page.close();

  // The single-file page, straight from the disk.
  page = await openUrl(`file://${join(siteDir, 'linear-transform.html')}`);
  await page.keyboard.press('Enter');
  shown = await canvasPixels(page);
  check(differingPixels(shown, one) === 0, `the single-file page from file:// draws the same picture (${differingPixels(shown, one)} pixels differ)`);
  await page.close();

  // A browser without WebAssembly (taken away before the page's scripts run): words, not a
  // blank box.
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => document.getElementById('status').textContent !== '', { timeout: 30000 });
  const said = await page.evaluate(() => document.getElementById('status').textContent);
  check(said.startsWith('This browser cannot run WebAssembly'), `without WebAssembly the page says so: ${said}`);
  await page.close();
  // ... in the address's language, or else the browser's first that the program has.
  for (const [query, languages, words] of [
    ['?lang=de', ['en-US'], 'Dieser Browser kann kein WebAssembly'],
    ['', ['nl', 'fr-CA', 'en'], 'Ce navigateur ne peut pas'],
  ]) {
    page = await browser.newPage();
    await page.evaluateOnNewDocument((list) => {
      delete globalThis.WebAssembly;
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, languages);
    await page.goto(`${origin}/index.html${query}`);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', { timeout: 30000 });
    const told = await page.evaluate(() => document.getElementById('status').textContent);
    check(told.startsWith(words), `without WebAssembly, ${query || languages.join(',')} says it in its language: ${told}`);
    await page.close();
  }

  check(consoleNoise.length === 0, `no console error or warning${consoleNoise.length ? ': ' + consoleNoise.join(' | ') : ''}`);
} catch (error) {
  crashed(error);
}
await closeAndFinish(browser, server, scratch);
