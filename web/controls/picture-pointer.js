// The picture's pointer: mouse, touch and pen alike as pointers, held by the picture while
// pressed; the wheel, and two fingers pinching, zoom; Tab and the arrows go through and move the
// handles. Positions go to the module in picture pixels, whatever the zoom. What the module shows
// back (the cursor, a note beside the pointer) is synced after each render.

// The keys and buttons held, as the module's bits: Shift, Alt, Ctrl, the three buttons, then a
// finger or a pen.
function shiftOf(event) {
  return (event.shiftKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.ctrlKey ? 4 : 0)
    | (event.buttons & 1 ? 8 : 0) | (event.buttons & 2 ? 16 : 0) | (event.buttons & 4 ? 32 : 0)
    | (event.pointerType === 'touch' ? 64 : 0) | (event.pointerType === 'pen' ? 128 : 0);
}

export const keyNames = { Tab: 'Tab', ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down', Escape: 'Esc' };

// control() gives the picture's latest view; handle(action) runs an action and renders after it.
export function attachPicturePointer(canvas, control, handle, module) {
  const id = control().id;
  const at = (x, y) => {
    const box = canvas.getBoundingClientRect();
    const c = control();
    return [Math.floor(((x - box.left) * c.width) / box.width), Math.floor(((y - box.top) * c.height) / box.height)];
  };
  const pointers = new Map(); // pointer id -> its last client position
  let dragging = null; // the pointer that holds the drag
  let pinch = null; // the two fingers' distance at the last notch

  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return; // the right button opens the menu
    pointers.set(event.pointerId, [event.clientX, event.clientY]);
    canvas.setPointerCapture(event.pointerId);
    canvas.focus({ preventScroll: true, focusVisible: false });
    if (pointers.size === 2 && dragging !== null) {
      // A second finger: what the first dragged is dropped where it is, and the pinch begins.
      const [cx, cy] = pointers.get(dragging);
      const [x, y] = at(cx, cy);
      pendingMove = null;
      handle(() => module.pointerUp(id, 0, 0, x, y));
      dragging = null;
      const [a, b] = [...pointers.values()];
      pinch = Math.hypot(a[0] - b[0], a[1] - b[1]);
      return;
    }
    if (pointers.size !== 1) return;
    dragging = event.pointerId;
    const [x, y] = at(event.clientX, event.clientY);
    handle(() => module.pointerDown(id, 0, shiftOf(event), x, y));
  });

  // Where the browser tells each move as it comes (pointerrawupdate), not only once a frame, the
  // picture follows at once. A mouse may move a thousand times a second: after one move is drawn,
  // the next frame draws only the latest of those that came meanwhile.
  // Some pointers (fingers, in some browsers) have no raw updates: every move event is heard, and
  // one at a place already drawn is dropped.
  let waitingFrame = false;
  let lastMove = null;
  let pendingMove = null;
  const drawMove = (move) => {
    waitingFrame = true;
    handle(() => module.pointerMove(id, move.shift, move.x, move.y));
    requestAnimationFrame(() => {
      waitingFrame = false;
      const next = pendingMove;
      pendingMove = null;
      if (next) drawMove(next);
    });
  };
  const flushMove = () => {
    const next = pendingMove;
    pendingMove = null;
    if (next) handle(() => module.pointerMove(id, next.shift, next.x, next.y));
  };
  const onMove = (event) => {
    if (pointers.has(event.pointerId)) pointers.set(event.pointerId, [event.clientX, event.clientY]);
    if (pinch !== null && pointers.size === 2) {
      // Each 1.25 times farther apart or closer is a notch, about the middle of the two.
      const [a, b] = [...pointers.values()];
      const distance = Math.hypot(a[0] - b[0], a[1] - b[1]);
      const notches = Math.trunc(Math.log(distance / pinch) / Math.log(1.25));
      if (notches !== 0 && pinch > 0) {
        pinch *= 1.25 ** notches;
        const [x, y] = at((a[0] + b[0]) / 2, (a[1] + b[1]) / 2);
        handle(() => module.wheel(id, 64, 120 * notches, x, y));
      }
      return;
    }
    if (dragging !== null && event.pointerId !== dragging) return;
    const [x, y] = at(event.clientX, event.clientY);
    const move = { shift: shiftOf(event), x, y };
    const latest = pendingMove || lastMove;
    if (latest && latest.x === x && latest.y === y && latest.shift === move.shift) return;
    lastMove = move;
    if (waitingFrame) pendingMove = move;
    else drawMove(move);
  };
  canvas.addEventListener('pointerrawupdate', onMove);
  canvas.addEventListener('pointermove', onMove);

  const end = (event) => {
    if (!pointers.delete(event.pointerId)) return;
    if (pointers.size < 2) pinch = null;
    if (event.pointerId !== dragging) return;
    dragging = null;
    flushMove();
    const [x, y] = at(event.clientX, event.clientY);
    handle(() => module.pointerUp(id, 0, shiftOf(event), x, y));
  };
  canvas.addEventListener('pointerup', end);
  canvas.addEventListener('pointercancel', end);

  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    // 120 a notch, as the module counts: Chromium's notch is 100 pixels, or 3 lines.
    const perUnit = event.deltaMode === 1 ? 40 : event.deltaMode === 2 ? 120 : 1.2;
    const delta = Math.round(-event.deltaY * perUnit);
    const [x, y] = at(event.clientX, event.clientY);
    if (delta) handle(() => module.wheel(id, shiftOf(event), delta, x, y));
  }, { passive: false });

  canvas.addEventListener('keydown', (event) => {
    // Full screen, the page hands every key over at once (app.js).
    if (document.fullscreenElement && document.fullscreenElement.contains(canvas)) return;
    const name = keyNames[event.key];
    if (!name || event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.shiftKey ? `Shift+${name}` : name;
    let taken = false;
    handle(() => { taken = module.pictureKey(id, key); });
    if (taken) event.preventDefault();
  });
}

const notes = new WeakMap(); // canvas -> its note element
const cursors = { default: '', grab: 'grab', grabbing: 'grabbing' };

// The cursor and the note the module shows over the picture (never in it), beside the pointer.
export function syncPicturePointer(canvas, control) {
  canvas.style.cursor = cursors[control.cursor] || '';
  let note = notes.get(canvas);
  if (!control.note) {
    if (note) note.hidden = true;
    return;
  }
  if (!note) {
    note = document.createElement('div');
    note.className = 'picture-note';
    note.setAttribute('aria-hidden', 'true'); // screen readers hear the picture's description
    canvas.after(note);
    notes.set(canvas, note);
  }
  note.hidden = false;
  note.textContent = control.note;
  const scaleX = canvas.clientWidth / control.width, scaleY = canvas.clientHeight / control.height;
  const left = Math.min(canvas.offsetLeft + control.noteX * scaleX, canvas.offsetLeft + canvas.clientWidth - note.offsetWidth);
  const top = Math.min(canvas.offsetTop + control.noteY * scaleY, canvas.offsetTop + canvas.clientHeight - note.offsetHeight);
  note.style.left = `${Math.max(canvas.offsetLeft, left)}px`;
  note.style.top = `${Math.max(canvas.offsetTop, top)}px`;
}
