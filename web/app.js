// The page's side of the program: draws the forms the module describes, hands it the user's
// clicks and closes, and shows its faults. All state lives in the module.
import createLinearTransform from './linear-transform-web.js';

const desktop = document.getElementById('desktop');
const status = document.getElementById('status');
const announcer = document.getElementById('announcer');
const faultDialog = document.getElementById('fault');
const faultText = document.getElementById('fault-text');

let module = null;
const windows = new Map(); // form id -> {frame, caption, client, controls: Map(id -> element)}
const descriptions = new Map(); // image id -> last description
const pendingFaults = [];
let ended = false;

function say(text) {
  status.textContent = text;
}

// The address's settings, as the desktop program's options: ?matrix=...&triangle=...&window=...
// or &fit.
function addressSettings() {
  const settings = [];
  for (const [name, value] of new URLSearchParams(location.search)) {
    settings.push(name === 'fit' && value === '' ? '--fit' : `--${name}=${value}`);
  }
  return settings;
}

function makeWindow(form) {
  const frame = document.createElement('section');
  frame.className = 'window';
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
  close.setAttribute('aria-label', 'Close');
  close.addEventListener('click', () => handle(() => module.closeForm(form.id)));
  bar.append(close);
  const client = document.createElement('div');
  client.className = 'client';
  frame.append(bar, client);
  desktop.append(frame);
  const w = { frame, title, client, controls: new Map() };
  windows.set(form.id, w);
  return w;
}

function makeControl(w, control) {
  let element;
  if (control.kind === 'button') {
    element = document.createElement('button');
    element.type = 'button';
    element.className = 'control';
    element.addEventListener('click', () => handle(() => module.click(control.id)));
  } else if (control.kind === 'image') {
    element = document.createElement('canvas');
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', control.accessibleName || 'Picture');
    const description = document.createElement('p');
    description.id = `description-${control.id}`;
    description.className = 'visually-hidden';
    element.setAttribute('aria-describedby', description.id);
    w.client.append(description);
  } else {
    element = document.createElement('span');
    element.className = 'text';
    if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
  }
  w.client.append(element);
  w.controls.set(control.id, element);
  return element;
}

function place(element, left, top, width, height) {
  Object.assign(element.style, {
    left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
  });
}

function paintPicture(canvas, control, form) {
  const picture = module.picture(control.id);
  if (canvas.width !== picture.width) canvas.width = picture.width;
  if (canvas.height !== picture.height) canvas.height = picture.height;
  if (picture.width > 0 && picture.height > 0) {
    // A copy: the view into the module's memory is only valid until the next call.
    const pixels = new Uint8ClampedArray(picture.data);
    // Kept in memory, not on the GPU: it is only ever put whole, and read back by tools.
    canvas.getContext('2d', { willReadFrequently: true }).putImageData(new ImageData(pixels, picture.width, picture.height), 0, 0);
  }
  if (control.fillsClient) place(canvas, 0, 0, form.clientWidth, form.clientHeight);
  else place(canvas, control.left, control.top, control.width, control.height);

  const text = module.describe(control.id);
  const previous = descriptions.get(control.id);
  if (text !== previous) {
    document.getElementById(`description-${control.id}`).textContent = text;
    if (previous !== undefined && text) announcer.textContent = text;
    descriptions.set(control.id, text);
  }
}

function render() {
  const view = module.view();
  for (const form of view.forms) {
    const w = windows.get(form.id) || makeWindow(form);
    w.title.textContent = form.caption;
    w.frame.setAttribute('aria-label', form.caption);
    // After the end the windows stay as they were, greyed.
    if (!view.ended) w.frame.hidden = !form.visible;
    // The frame (style.css) adds kFrameWidth by kFrameHeight to the client, as designed.
    Object.assign(w.frame.style, { left: `${form.left}px`, top: `${form.top}px`, width: `${form.clientWidth}px` });
    place(w.client, 0, 0, form.clientWidth, form.clientHeight);
    w.client.style.fontSize = `${form.fontHeight}px`;
    for (const control of form.controls) {
      const element = w.controls.get(control.id) || makeControl(w, control);
      element.hidden = !control.visible;
      if (control.kind === 'image') {
        paintPicture(element, control, form);
        continue;
      }
      element.textContent = control.caption;
      place(element, control.left, control.top, control.width, control.height);
      if (control.fontHeight) element.style.fontSize = `${control.fontHeight}px`;
    }
  }
  for (const message of module.takeFaults()) pendingFaults.push(message);
  showNextFault();
  if (view.ended && !ended) {
    ended = true;
    document.body.classList.add('ended');
    say('The program has ended');
  }
}

// The fault's text in a modal box; the program goes on once it is closed.
function showNextFault() {
  if (faultDialog.open || pendingFaults.length === 0) return;
  faultText.textContent = pendingFaults.shift();
  faultDialog.showModal();
}
faultDialog.addEventListener('close', showNextFault);

function handle(action) {
  if (ended || faultDialog.open) return;
  action();
  render();
}

async function main() {
  if (typeof WebAssembly !== 'object') {
    say('This browser cannot run WebAssembly, which this program needs. Please open it in a current browser.');
    return;
  }
  try {
    module = await createLinearTransform();
  } catch (error) {
    say(`The program could not be loaded: ${error.message || error}`);
    return;
  }
  performance.mark('lt-module-ready');
  const refused = module.start(addressSettings());
  if (refused) {
    say(`The address's settings are not valid: ${refused}`);
    return;
  }
  render();
  performance.mark('lt-first-picture');
  const first = [...windows.values()].map((w) => w.client.querySelector('button.control')).find(Boolean);
  if (first) first.focus();
  // For the page's tests: the next Draw press faults, as a bad scene would.
  window.linearTransform = { faultNextDraw: () => module.faultNextDraw() };
  document.body.dataset.ready = 'true';
}

main();
