// A label naming its field (<label for>), or a line of text. A label named "Problem" says why
// the fields make no scene, in a polite live region that screen readers read when it changes.
// Another named label is a note of a few lines (how Play moves, M's facts), read where it stands.
export function makeFieldLabel(control) {
  const label = document.createElement(control.forId ? 'label' : 'span');
  label.className = 'text';
  if (control.forId) label.htmlFor = `control-${control.forId}`;
  if (control.accessibleName === 'Problem') {
    label.setAttribute('role', 'status');
    label.classList.add('problem');
  } else if (control.accessibleName) {
    label.setAttribute('role', 'note');
    label.setAttribute('aria-label', control.accessibleName);
    label.classList.add('note');
  }
  return label;
}

// "&x" marks the mnemonic on the desktops; the page shows the caption without it.
export function captionText(caption) {
  return caption.replace(/&(.)/g, '$1');
}

export function syncFieldLabel(label, control) {
  const text = captionText(control.caption);
  if (label.textContent !== text) label.textContent = text;
  // A label taller than a line wraps, as on the desktops.
  label.classList.toggle('lines', control.height > 20);
}
