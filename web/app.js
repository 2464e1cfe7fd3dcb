// The page's side of the program: draws the forms the module describes, hands it the user's
// clicks and closes, and shows its faults. All state lives in the module.
import createLinearTransform from './linear-transform-web.js';
import { makeTextField, syncTextField } from './controls/text-field.js';
import { makeFieldLabel, syncFieldLabel, captionText } from './controls/field-label.js';
import { makeDropDown, syncDropDown } from './controls/drop-down.js';
import { makeCheckBox, syncCheckBox } from './controls/check-box.js';
import { attachSliderPages, makeSlider, syncSlider } from './controls/slider.js';
import { openContextMenu, closeContextMenu } from './controls/context-menu.js';
import { attachPicturePointer, syncPicturePointer, keyNames } from './controls/picture-pointer.js';
import { paintFullScreen, syncFullScreen, fullScreenPicture } from './controls/full-screen.js';

const desktop = document.getElementById('desktop');
const status = document.getElementById('status');
const announcer = document.getElementById('announcer');
const faultDialog = document.getElementById('fault');
const faultText = document.getElementById('fault-text');
const changeTransform = document.getElementById('change-transform');

let module = null;
const windows = new Map(); // form id -> {frame, caption, client, controls: Map(id -> element)}
const descriptions = new Map(); // image id -> last description
const latestControl = new Map(); // control id -> its last view
const pictureImages = new WeakMap(); // canvas -> the ImageData its pictures are put from
const pendingFaults = [];
let ended = false;
let lastQuery = null; // the scene's address as the page shows it
// The build's version, as the site's page asks for this script ("?v=..."; empty in the one-file
// page): the module and its wasm are asked for with it too, so that they are this build's.
const version = new URL(import.meta.url).search;

function say(text) {
  status.textContent = text;
}

const kChangeTransformHint =
  'Opens the Transform window (Ctrl+M). The picture has a menu too: right-click it or press Shift+F10.';

// What the page says where the module is not there yet, or cannot be: the catalogues' own words
// (tests/page-words.sh holds them to po/), in each language but English.
const kBeforeTheModule = {
  de: {
    "This browser cannot run WebAssembly, which this program needs. Please open it in a current browser.": "Dieser Browser kann kein WebAssembly ausführen, das dieses Programm braucht. Bitte in einem aktuellen Browser öffnen.",
    "The program could not be loaded: %s": "Das Programm ließ sich nicht laden: %s",
  },
  fr: {
    "This browser cannot run WebAssembly, which this program needs. Please open it in a current browser.": "Ce navigateur ne peut pas exécuter WebAssembly, dont ce programme a besoin. Ouvrez-le dans un navigateur récent.",
    "The program could not be loaded: %s": "Le programme n'a pas pu être chargé : %s",
  },
  es: {
    "This browser cannot run WebAssembly, which this program needs. Please open it in a current browser.": "Este navegador no puede ejecutar WebAssembly, que este programa necesita. Ábralo en un navegador actual.",
    "The program could not be loaded: %s": "No se pudo cargar el programa: %s",
  },
  pt_BR: {
    "This browser cannot run WebAssembly, which this program needs. Please open it in a current browser.": "Este navegador não consegue executar WebAssembly, de que este programa precisa. Abra-o em um navegador atual.",
    "The program could not be loaded: %s": "Não foi possível carregar o programa: %s",
  },
  it: {
    "This browser cannot run WebAssembly, which this program needs. Please open it in a current browser.": "Questo browser non può eseguire WebAssembly, di cui questo programma ha bisogno. Aprirlo in un browser aggiornato.",
    "The program could not be loaded: %s": "Impossibile caricare il programma: %s",
  },
};

// The language the module would choose: the address's ?lang=, else the first of the browser's
// that the program has ("de-AT" is German, "pt-BR" Brazil's Portuguese); English where none fits.
function languageBeforeTheModule() {
  const asked = new URLSearchParams(location.search).get('lang');
  const tags = asked ? [asked] : (navigator.languages || [navigator.language || '']);
  for (const tag of tags) {
    const pieces = String(tag).trim().split(/[-_]/);
    const primary = pieces[0].toLowerCase();
    const region = pieces.slice(1).find((piece) => piece.length === 2);
    for (const code of region ? [`${primary}_${region.toUpperCase()}`, primary] : [primary]) {
      if (code === 'en') return code;
      if (Object.hasOwn(kBeforeTheModule, code)) return code;
    }
  }
  return 'en';
}

// The page's own words in the program's language, a value put in for "%s".
function said(text, value) {
  const before = kBeforeTheModule[languageBeforeTheModule()];
  const words = module ? module.translate(text) : (before && before[text]) || text;
  return value === undefined ? words : words.replace('%s', () => String(value));
}

function makeWindow(form) {
  const frame = document.createElement('section');
  frame.className = 'window';
  frame.dataset.formId = form.id;
  frame.setAttribute('aria-label', form.caption);
  const bar = document.createElement('div');
  bar.className = 'caption';
  const title = document.createElement('span');
  bar.append(title);
  const close = document.createElement('button');
  close.className = 'close';
  close.type = 'button';
  close.tabIndex = -1;
  close.textContent = '\u00d7';
  close.addEventListener('click', () => handle(() => module.closeForm(form.id)));
  bar.append(close);
  const client = document.createElement('div');
  client.className = 'client';
  frame.append(bar, client);
  desktop.append(frame);
  const w = { frame, title, close, client, controls: new Map() };
  windows.set(form.id, w);
  return w;
}

function makeControl(w, control) {
  let element;
  let extra = null;
  if (control.kind === 'button') {
    element = document.createElement('button');
    element.type = 'button';
    element.className = 'control';
    if (control.isCancel) element.dataset.cancel = 'true';
    element.addEventListener('click', () => handle(() => module.click(control.id)));
  } else if (control.kind === 'image') {
    element = document.createElement('canvas');
    w.frame.classList.add('picture-window'); // what printing prints
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', control.accessibleName || said('Picture'));
    const description = document.createElement('p');
    description.id = `description-${control.id}`;
    description.className = 'visually-hidden';
    element.setAttribute('aria-describedby', description.id);
    w.client.append(description);
    if (control.menu.length) attachContextMenu(element, control);
    element.tabIndex = 0;
    attachPicturePointer(element, () => latestControl.get(control.id), handle, module);
  } else if (control.kind === 'edit') {
    ({ element, extra } = makeTextField(control, (text) => handle(() => module.edited(control.id, text))));
  } else if (control.kind === 'label') {
    element = makeFieldLabel(control);
  } else if (control.kind === 'combo') {
    element = makeDropDown(control, (index) => handle(() => module.selected(control.id, index)));
  } else if (control.kind === 'check') {
    element = makeCheckBox(control, (checked) => handle(() => module.toggled(control.id, checked)));
  } else if (control.kind === 'slider') {
    const moved = (position) => handle(() => module.moved(control.id, position));
    element = makeSlider(control, moved);
    attachSliderPages(element, () => latestControl.get(control.id), moved);
  } else {
    element = document.createElement('span');
    element.className = 'text';
    if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
  }
  w.client.append(element);
  if (extra) w.client.append(extra);
  w.controls.set(control.id, element);
  return element;
}

// The picture's context menu: a right click, Shift+F10 or the Menu key on the focused canvas,
// or a long press on a touch screen.
function attachContextMenu(canvas, control) {
  canvas.tabIndex = 0;
  const openAt = (x, y) => {
    const items = latestControl.get(control.id).menu;
    openContextMenu(items, x, y, said('Picture'), (index) => handle(() => module.chooseMenuItem(control.id, index)));
  };
  canvas.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (ended) return;
    const box = canvas.getBoundingClientRect();
    // From the keyboard the event has no pointer position: the menu opens at the corner.
    const fromKeys = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
    openAt(fromKeys ? box.left + 8 : event.clientX, fromKeys ? box.top + 8 : event.clientY);
  });
  let pressTimer = null;
  canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    pressTimer = setTimeout(() => openAt(event.clientX, event.clientY), 600);
  });
  for (const end of ['pointerup', 'pointercancel', 'pointermove']) {
    canvas.addEventListener(end, () => clearTimeout(pressTimer));
  }
}

function place(element, left, top, width, height) {
  Object.assign(element.style, {
    left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
  });
}

// The picture pixel for pixel; or, where the window's picture is zoomed (box.scale device pixels
// per picture pixel), into a canvas of whole device pixels: browsers place fractional sizes at
// fractional device pixels, so the canvas is a whole number of CSS pixels, its store one store
// pixel per device pixel, the picture scaled into its corner without smoothing.
const zoomSources = new WeakMap(); // canvas -> the canvas holding its picture unscaled
function paintPicture(canvas, control, box) {
  const picture = module.picture(control.id);
  if (fullScreenPicture() === canvas) {
    paintFullScreen(canvas, picture);
    describePicture(control);
    return;
  }
  const zoomed = box.scale > 0;
  let target = canvas;
  if (zoomed) {
    target = zoomSources.get(canvas) || document.createElement('canvas');
    zoomSources.set(canvas, target);
  }
  if (target.width !== picture.width) target.width = picture.width;
  if (target.height !== picture.height) target.height = picture.height;
  if (picture.width > 0 && picture.height > 0) {
    // Copied into one buffer kept with the canvas (the view into the module's memory is only
    // valid until the next call), so that live edits allocate nothing.
    let image = pictureImages.get(target);
    if (!image || image.width !== picture.width || image.height !== picture.height) {
      image = new ImageData(picture.width, picture.height);
      pictureImages.set(target, image);
    }
    image.data.set(picture.data);
    // Kept in memory, not on the GPU: it is only ever put whole, and read back by tools.
    target.getContext('2d', { willReadFrequently: true }).putImageData(image, 0, 0);
  }
  if (zoomed) {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(box.clientWidth * ratio);
    const height = Math.round(box.clientHeight * ratio);
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.imageSmoothingEnabled = false;
    context.fillStyle = '#fff';
    context.fillRect(0, 0, width, height);
    context.drawImage(target, 0, 0, picture.width * box.scale, picture.height * box.scale);
    place(canvas, 0, 0, box.clientWidth, box.clientHeight);
  } else if (control.fillsClient) {
    place(canvas, 0, 0, box.clientWidth, box.clientHeight);
  } else {
    place(canvas, control.left, control.top, control.width, control.height);
  }
  describePicture(control);
}

function describePicture(control) {
  const text = module.describe(control.id);
  const previous = descriptions.get(control.id);
  if (text !== previous) {
    document.getElementById(`description-${control.id}`).textContent = text;
    if (previous !== undefined && text) announcer.textContent = text;
    descriptions.set(control.id, text);
  }
}

// The frame (style.css) adds kFrameWidth by kFrameHeight to the client, as designed. A window
// with no room where it was designed to stand goes under the design's two.
function designedPlace(form) {
  const fits = form.left + form.clientWidth + 8 <= Math.max(document.documentElement.clientWidth, 740);
  return {
    left: fits ? form.left : 14, top: fits ? form.top : 640,
    clientWidth: form.clientWidth, clientHeight: form.clientHeight, scale: 0,
  };
}

// A window larger than the viewport (a screen smaller than the design's) stays in it, at its
// right edge, its client cut to fit and scrolling (style.css); Tab brings each control into view.
const kFrameWidth = 8, kFrameHeight = 27; // style.css: the borders and the caption bar
function fitViewport(box) {
  const roomWidth = document.documentElement.clientWidth, roomHeight = document.documentElement.clientHeight;
  if (box.clientWidth + kFrameWidth <= roomWidth && box.clientHeight + kFrameHeight <= roomHeight) return false;
  box.clientWidth = Math.max(0, Math.min(box.clientWidth, roomWidth - kFrameWidth));
  box.clientHeight = Math.max(0, Math.min(box.clientHeight, roomHeight - kFrameHeight));
  box.left = Math.max(0, roomWidth - box.clientWidth - kFrameWidth);
  box.top = 0;
  return true;
}
// So that it scrolls only up and down where the viewport has the width: widened by its scroll bar.
function widenByScrollBar(w, box) {
  const bar = w.client.offsetWidth - w.client.clientWidth;
  const roomWidth = document.documentElement.clientWidth;
  const width = Math.min(box.clientWidth + bar, roomWidth - kFrameWidth);
  if (bar <= 0 || width <= box.clientWidth) return;
  box.left = Math.max(0, roomWidth - width - kFrameWidth);
  Object.assign(w.frame.style, { left: `${box.left}px`, width: `${width}px` });
  w.client.style.width = `${width}px`;
}

// Narrower than the design's two windows side by side: the windows one under the other, in the
// order they were made, each with its own layout. The picture is shown at the largest whole
// number of device pixels per picture pixel that fits the width, never at a fraction.
const kMargin = 8;
let stackTop = kMargin;
function stack(form, w) {
  const box = { left: kMargin, top: stackTop, clientWidth: form.clientWidth, clientHeight: form.clientHeight, scale: 0 };
  // A window whose picture covers its client: the client is the picture, zoomed to whole CSS
  // pixels (paintPicture).
  const covers = (c) => c.kind === 'image' && (c.fillsClient ||
    (c.left === 0 && c.top === 0 && c.width === form.clientWidth && c.height === form.clientHeight));
  if (form.controls.some(covers) && form.clientWidth > 0) {
    const ratio = window.devicePixelRatio || 1;
    const room = document.documentElement.clientWidth - 2 * kMargin - 8;
    box.scale = Math.max(1, Math.floor((room * ratio) / form.clientWidth));
    box.clientWidth = Math.ceil((form.clientWidth * box.scale) / ratio);
    box.clientHeight = Math.ceil((form.clientHeight * box.scale) / ratio);
  }
  if (!w.frame.hidden) stackTop += box.clientHeight + 23 + 4 + kMargin;
  return box;
}
let narrow = false;

function render() {
  const view = module.view();
  narrow = document.documentElement.clientWidth < 740;
  stackTop = kMargin;
  document.body.classList.toggle('narrow', narrow);
  // Stacked, the windows go in the design's order from left to right: the control panel first.
  const forms = narrow ? [...view.forms].sort((a, b) => a.left - b.left) : view.forms;
  for (const form of forms) {
    const w = windows.get(form.id) || makeWindow(form);
    w.title.textContent = form.caption;
    w.frame.setAttribute('aria-label', form.caption);
    w.close.setAttribute('aria-label', said('Close'));
    // After the end the windows stay as they were, greyed.
    if (!view.ended) w.frame.hidden = !form.visible;
    const box = narrow ? stack(form, w) : designedPlace(form);
    const scrolls = !narrow && fitViewport(box);
    w.client.classList.toggle('scrolls', scrolls);
    Object.assign(w.frame.style, { left: `${box.left}px`, top: `${box.top}px`, width: `${box.clientWidth}px` });
    place(w.client, 0, 0, box.clientWidth, box.clientHeight);
    if (scrolls) widenByScrollBar(w, box);
    w.client.style.fontSize = `${form.fontHeight}px`;
    for (const control of form.controls) {
      latestControl.set(control.id, control);
      const element = w.controls.get(control.id) || makeControl(w, control);
      element.hidden = !control.visible;
      // The control's hint: the browser's tooltip, which screen readers give as a description.
      if (element.title !== control.hint) element.title = control.hint;
      if (control.kind === 'image') {
        syncFullScreen(element, control, (why) => {
          say(said('The picture could not be shown full screen: %s', why));
          handle(() => module.leftFullScreen(control.id));
        });
        paintPicture(element, control, box);
        syncPicturePointer(element, control);
        continue;
      }
      if (control.kind === 'edit') syncTextField(element, control);
      else if (control.kind === 'label') syncFieldLabel(element, control);
      else if (control.kind === 'combo') syncDropDown(element, control);
      else if (control.kind === 'check') syncCheckBox(element, control);
      else if (control.kind === 'slider') syncSlider(element, control);
      else element.textContent = captionText(control.caption);
      if (control.kind === 'button') element.disabled = !control.enabled;
      place(element, control.left, control.top, control.width, control.height);
      if (control.fontHeight) element.style.fontSize = `${control.fontHeight}px`;
    }
  }
  changeTransform.textContent = said('Change the transform');
  changeTransform.title = said(kChangeTransformHint);
  if (narrow) {
    changeTransform.style.top = `${stackTop}px`;
    status.style.top = `${stackTop + 40}px`;
    desktop.style.height = `${stackTop + 90}px`;
  } else {
    changeTransform.style.top = status.style.top = desktop.style.height = '';
  }
  for (const message of module.takeFaults()) pendingFaults.push(message);
  showNextFault();
  if (view.ended && !ended) {
    ended = true;
    document.body.classList.add('ended');
    say(said('The program has ended'));
  }
}

// The fault's text in a modal box; the program goes on once it is closed.
function showNextFault() {
  if (faultDialog.open || pendingFaults.length === 0) return;
  faultText.textContent = pendingFaults.shift();
  faultDialog.showModal();
}
faultDialog.addEventListener('close', showNextFault);

// Less motion where the browser asks for it: the play then shows the still picture at once. Read
// before every action, so that a setting changed a moment before a key press already counts.
const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');

function handle(action) {
  if (ended || faultDialog.open) return;
  module.setReducedMotion(lessMotion.matches);
  action();
  render();
  afterAction();
}

// What an action asked of the browser: the clipboard, a download, a window to the front, and
// the address, which follows the scene so that a reload or a shared link shows it again.
function afterAction() {
  const copied = module.takeCopiedPng();
  if (copied) {
    const item = new ClipboardItem({ 'image/png': new Blob([copied], { type: 'image/png' }) });
    navigator.clipboard.write([item]).catch((error) => say(said('The picture could not be copied: %s', error.message || error)));
  }
  // Still within the click's handler, as the browser asks of a page that writes the clipboard.
  const copiedText = module.takeCopiedText();
  if (copiedText) navigator.clipboard.writeText(copiedText).catch((error) => say(said('The link could not be copied: %s', error.message || error)));
  const download = module.takeDownload();
  if (download) {
    const url = URL.createObjectURL(new Blob([download.data], { type: 'image/png' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = download.name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
  const activated = module.activatedForm();
  if (activated && windows.has(activated)) {
    const first = windows.get(activated).client.querySelector('input, select, button');
    if (first) first.focus();
  }
  const query = module.sceneQuery();
  if (query !== lastQuery) {
    lastQuery = query;
    history.replaceState(null, '', `${location.pathname}${query}`);
  }
  animate();
}

// The forms' timers tick once at each of the display's frames, while any runs.
let framePending = false;
function animate() {
  if (framePending || ended || !module.timersRunning()) return;
  framePending = true;
  requestAnimationFrame(() => {
    framePending = false;
    handle(() => module.tickTimers());
  });
}

// The forms' shortcuts (Ctrl+M, Ctrl+C, Ctrl+S, F8, Escape); in a field Ctrl+C and the like stay
// the field's. Escape that no shortcut takes presses a window's cancel button.
document.addEventListener('keydown', (event) => {
  if (!module || ended || faultDialog.open || event.defaultPrevented) return;
  if (fullScreenKey(event)) return;
  const frame = document.activeElement && document.activeElement.closest('.window');
  // Outside every window the keys go to the drawing window, the main one.
  const main = [...windows.entries()].find(([, w]) => w.client.querySelector('canvas'));
  const formId = frame ? Number(frame.dataset.formId) : main && main[0];
  const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
  if (plain && formId && ['Escape', 'F8', 'F11'].includes(event.key)) {
    let taken = false;
    handle(() => { taken = module.shortcut(formId, event.key === 'Escape' ? 'Esc' : event.key); });
    if (taken) {
      event.preventDefault();
      return;
    }
  }
  if (event.key === 'Escape' && frame) {
    const cancel = frame.querySelector('button[data-cancel]');
    if (cancel) {
      event.preventDefault();
      cancel.click();
    }
    return;
  }
  if (!event.ctrlKey || event.altKey || event.metaKey || !/^[a-z0-9]$/i.test(event.key)) return;
  if (document.activeElement && document.activeElement.matches('input, select, textarea')) return;
  if (!formId) return;
  const keys = `Ctrl+${event.shiftKey ? 'Shift+' : ''}${event.key.toUpperCase()}`;
  let taken = false;
  handle(() => { taken = module.shortcut(formId, keys); });
  if (taken) event.preventDefault();
});

// Full screen, every key goes to the picture: its handles, its window's shortcuts, then Escape
// returns (where the browser does not take Escape itself). True when the picture is full screen.
function fullScreenKey(event) {
  const canvas = fullScreenPicture();
  if (!canvas) return false;
  const id = [...latestControl.values()].find((c) => c.kind === 'image' && c.fullScreen);
  if (!id) return false;
  const modified = event.ctrlKey || event.altKey || event.metaKey;
  const name = keyNames[event.key];
  const pictureKey = name && !modified ? `${event.shiftKey ? 'Shift+' : ''}${name}` : '';
  let keyName = name || (/^F[0-9]+$/.test(event.key) ? event.key : event.key.length === 1 ? event.key.toUpperCase() : '');
  if (name === 'Esc' || name === 'Tab') keyName = name;
  const shortCut = keyName ? `${event.ctrlKey ? 'Ctrl+' : ''}${event.shiftKey ? 'Shift+' : ''}${keyName}` : '';
  let taken = false;
  if (pictureKey || shortCut) handle(() => { taken = module.fullScreenKey(id.id, pictureKey, shortCut); });
  // Tab stays on the picture: nothing else shows.
  if (taken || event.key === 'Tab' || event.key === 'F11') event.preventDefault();
  return true;
}

// The browser left full screen on its own (its Escape, its own key): the program follows.
document.addEventListener('fullscreenchange', () => {
  if (!module || ended) return;
  if (!document.fullscreenElement) {
    const shown = [...latestControl.values()].find((c) => c.kind === 'image' && c.fullScreen);
    if (shown) {
      handle(() => module.leftFullScreen(shown.id));
      return;
    }
  }
  render();
});

async function main() {
  if (typeof WebAssembly !== 'object') {
    say(said('This browser cannot run WebAssembly, which this program needs. Please open it in a current browser.'));
    return;
  }
  try {
    module = await createLinearTransform({ locateFile: (path, prefix) => `${prefix}${path}${version}` });
  } catch (error) {
    say(said('The program could not be loaded: %s', error.message || error));
    return;
  }
  performance.mark('lt-module-ready');
  module.setClipboardAvailable(Boolean(navigator.clipboard && navigator.clipboard.write && window.ClipboardItem));
  module.setAddressBase(location.href.split(/[?#]/)[0]);
  // The module reads the address's settings: ?matrix=...&triangle=...&window=... or &fit, and
  // &explore to open the Transform window.
  // &lang=de speaks that language; otherwise the first of the browser's that the program has.
  const refused = module.start(location.search, (navigator.languages || [navigator.language || '']).join(','));
  if (refused) {
    say(said("The address's settings are not valid: %s", refused));
    return;
  }
  render();
  lastQuery = module.sceneQuery(); // the address stays as it came until the scene changes
  performance.mark('lt-first-picture');
  changeTransform.hidden = false;
  changeTransform.addEventListener('click', () => handle(() => module.showTransform()));
  const first = [...windows.values()].map((w) => w.client.querySelector('button.control')).find(Boolean);
  if (first) first.focus();
  afterAction(); // a Transform window opened by the address takes the focus
  // For the page's tests: the next Draw press faults, as a bad scene would.
  window.linearTransform = { faultNextDraw: () => module.faultNextDraw() };
  // A new size or a turned phone may change between the designed and the stacked layout.
  window.addEventListener('resize', () => { if (!ended) render(); });
  // Offline use: a service worker keeps this build (not for the one-file page, nor from a file).
  if ('serviceWorker' in navigator && version.startsWith('?v=')) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
  document.body.dataset.ready = 'true';
}

main();
