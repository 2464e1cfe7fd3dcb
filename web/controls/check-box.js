// A check box: a plain checkbox inside its label.
import { captionText } from './field-label.js';

export function makeCheckBox(control, onToggled) {
  const label = document.createElement('label');
  label.className = 'check';
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.id = `control-${control.id}`;
  box.addEventListener('change', () => onToggled(box.checked));
  label.append(box, document.createElement('span'));
  return label;
}

export function syncCheckBox(label, control) {
  const box = label.querySelector('input');
  box.checked = control.checked;
  box.disabled = !control.enabled;
  const text = captionText(control.caption);
  const span = label.querySelector('span');
  if (span.textContent !== text) span.textContent = text;
}
