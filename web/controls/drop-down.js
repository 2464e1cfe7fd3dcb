// A drop-down list: a plain select; only the user's choice reaches the program.
export function makeDropDown(control, onSelected) {
  const select = document.createElement('select');
  select.className = 'field';
  select.id = `control-${control.id}`;
  select.addEventListener('change', () => onSelected(select.selectedIndex));
  return select;
}

export function syncDropDown(select, control) {
  const shown = [...select.options].map((o) => o.text);
  if (shown.join('\n') !== control.items.join('\n')) {
    select.replaceChildren(...control.items.map((text) => new Option(text)));
  }
  if (select.selectedIndex !== control.itemIndex) select.selectedIndex = control.itemIndex;
  select.disabled = !control.enabled;
}
