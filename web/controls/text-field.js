// A one-line text field: a plain input; a field of several lines: a textarea. What is wrong with
// its value is marked (aria-invalid) and tied to it (aria-describedby), so that screen readers
// read it with the field.
export function makeTextField(control, onEdited) {
  const input = document.createElement(control.multiLine ? 'textarea' : 'input');
  if (!control.multiLine) input.type = 'text';
  input.className = 'field';
  input.id = `control-${control.id}`;
  input.spellcheck = false;
  input.autocomplete = 'off';
  input.addEventListener('input', () => onEdited(input.value));
  const problem = document.createElement('span');
  problem.id = `problem-${control.id}`;
  problem.className = 'visually-hidden';
  input.setAttribute('aria-describedby', problem.id);
  return { element: input, extra: problem };
}

export function syncTextField(input, control) {
  if (input.value !== control.text) input.value = control.text;
  input.readOnly = control.readOnly;
  input.disabled = !control.enabled;
  if (control.accessibleName) input.setAttribute('aria-label', control.accessibleName);
  const problem = document.getElementById(`problem-${control.id}`);
  if (problem.textContent !== control.problem) problem.textContent = control.problem;
  if (control.problem) input.setAttribute('aria-invalid', 'true');
  else input.removeAttribute('aria-invalid');
}
