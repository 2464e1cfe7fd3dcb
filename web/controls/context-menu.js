// A context menu as the WAI-ARIA menu pattern: a role="menu" list of role="menuitem"s, arrow
// keys, Home and End, a letter for its item, Enter or Space to choose, Escape or a click
// elsewhere to close, the focus given back to where it was.
import { captionText } from './field-label.js';

let open = null; // {menu, returnFocus}

export function closeContextMenu() {
  if (!open) return;
  const { menu, returnFocus } = open;
  open = null;
  menu.remove();
  if (returnFocus && returnFocus.isConnected) returnFocus.focus();
}

// items: [{caption, shortCut, enabled, group, checkItem, checked}]; onChoose(index) runs the
// chosen one.
export function openContextMenu(items, x, y, label, onChoose) {
  closeContextMenu();
  const menu = document.createElement('ul');
  menu.className = 'context-menu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', label);
  let group = '';
  const entries = items.map((item, index) => {
    // A submenu's items follow a separator, as check items named with the submenu's caption.
    if (item.group && item.group !== group) {
      const separator = document.createElement('li');
      separator.setAttribute('role', 'separator');
      menu.append(separator);
    }
    group = item.group || '';
    const li = document.createElement('li');
    li.setAttribute('role', item.checkItem ? 'menuitemcheckbox' : 'menuitem');
    if (item.checkItem) li.setAttribute('aria-checked', item.checked ? 'true' : 'false');
    li.tabIndex = -1;
    const caption = document.createElement('span');
    caption.textContent = (group ? `${captionText(group)}: ` : '') + captionText(item.caption);
    if (item.checkItem) caption.dataset.checked = item.checked ? 'true' : 'false';
    li.append(caption);
    if (item.shortCut) {
      const keys = document.createElement('span');
      keys.className = 'shortcut';
      keys.textContent = item.shortCut;
      li.append(keys);
      li.setAttribute('aria-keyshortcuts', item.shortCut.replace('Ctrl', 'Control').replace(/^Esc$/, 'Escape'));
    }
    if (!item.enabled) li.setAttribute('aria-disabled', 'true');
    const mnemonic = /&(.)/.exec(item.caption);
    li.dataset.mnemonic = mnemonic ? mnemonic[1].toLowerCase() : '';
    li.addEventListener('click', () => choose(index));
    menu.append(li);
    return li;
  });
  const choose = (index) => {
    if (!items[index].enabled) return;
    closeContextMenu();
    onChoose(index);
  };
  menu.addEventListener('keydown', (event) => {
    const at = entries.indexOf(document.activeElement);
    const move = (to) => entries[(to + entries.length) % entries.length].focus();
    if (event.key === 'ArrowDown') move(at + 1);
    else if (event.key === 'ArrowUp') move(at - 1);
    else if (event.key === 'Home') move(0);
    else if (event.key === 'End') move(entries.length - 1);
    else if (event.key === 'Enter' || event.key === ' ') choose(at);
    else if (event.key === 'Escape' || event.key === 'Tab') closeContextMenu();
    else {
      const letter = entries.findIndex((li) => li.dataset.mnemonic === event.key.toLowerCase());
      if (letter < 0) return;
      choose(letter);
    }
    event.preventDefault();
    event.stopPropagation();
  });
  // On a picture shown full screen, only what lies in it shows.
  (document.fullscreenElement || document.body).append(menu);
  // Kept inside the viewport.
  const box = menu.getBoundingClientRect();
  menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width)) + window.scrollX}px`;
  menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height)) + window.scrollY}px`;
  open = { menu, returnFocus: document.activeElement };
  entries[0].focus();
}

document.addEventListener('pointerdown', (event) => {
  if (open && !open.menu.contains(event.target)) closeContextMenu();
}, true);
