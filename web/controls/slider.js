// A slider: a plain range input, named for screen readers, which also hear its position in
// words; only the user's moves reach the program.
export function makeSlider(control, onMoved) {
  const range = document.createElement('input');
  range.type = 'range';
  range.className = 'slider';
  range.id = `control-${control.id}`;
  range.addEventListener('input', () => onMoved(Number(range.value)));
  return range;
}

export function syncSlider(range, control) {
  // The range first, so that the position is not clamped to the one before.
  if (range.min !== String(control.min)) range.min = String(control.min);
  if (range.max !== String(control.max)) range.max = String(control.max);
  if (range.step !== String(control.lineSize)) range.step = String(control.lineSize);
  if (range.value !== String(control.position)) range.value = String(control.position);
  range.disabled = !control.enabled;
  const name = control.accessibleName || control.caption;
  if (range.getAttribute('aria-label') !== name) range.setAttribute('aria-label', name);
  if (control.valueText) {
    if (range.getAttribute('aria-valuetext') !== control.valueText)
      range.setAttribute('aria-valuetext', control.valueText);
  } else {
    range.removeAttribute('aria-valuetext');
  }
}

// Page Up and Page Down move a page, as the desktop sliders do; the browser's arrows, Home and
// End move as they always do.
export function attachSliderPages(range, latest, onMoved) {
  range.addEventListener('keydown', (event) => {
    if (event.key !== 'PageUp' && event.key !== 'PageDown') return;
    event.preventDefault();
    const control = latest();
    const by = event.key === 'PageUp' ? control.pageSize : -control.pageSize;
    const to = Math.min(control.max, Math.max(control.min, Number(range.value) + by));
    if (to === Number(range.value)) return;
    range.value = String(to);
    onMoved(to);
  });
}
