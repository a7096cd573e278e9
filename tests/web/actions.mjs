// Input as W3C WebDriver action sequences, the one form every engine's
// driver takes (Chromium's is translated in engines/chromium.mjs).  One
// tick runs the n-th action of every source; positions are viewport CSS
// pixels, whole numbers.

export const KEY = {
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Enter: '\uE007', Escape: '\uE00C',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};

const pause = (duration) => (duration ? { type: 'pause', duration } : { type: 'pause' });
const move = ({ x, y }) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 });

// The modifiers go down one per tick before `ticks` ticks of other input,
// and up after them, in reverse order.
function keyboard(modifiers, ticks) {
  return {
    type: 'key', id: 'keyboard',
    actions: [...modifiers.map((m) => ({ type: 'keyDown', value: KEY[m] })), ...Array.from({ length: ticks }, () => pause()),
      ...[...modifiers].reverse().map((m) => ({ type: 'keyUp', value: KEY[m] }))],
  };
}
// Another source's actions, shifted past the modifiers' ticks.
const aligned = (modifiers, actions) => [...modifiers.map(() => pause()), ...actions, ...modifiers.map(() => pause())];

// `key` (a character or a KEY name) pressed `times` times with `modifiers` held.
export function keys(key, modifiers = [], times = 1) {
  const value = KEY[key] ?? key;
  const presses = [];
  for (let i = 0; i < times; i++) presses.push({ type: 'keyDown', value }, { type: 'keyUp', value });
  const mods = modifiers.map((m) => KEY[m]);
  return [{
    type: 'key', id: 'keyboard',
    actions: [...mods.map((value) => ({ type: 'keyDown', value })), ...presses, ...[...mods].reverse().map((value) => ({ type: 'keyUp', value }))],
  }];
}

// A mouse press at `points[0]`, moves through the others, release at the
// last; `button` 0 left, 2 right.
export function mouse(points, modifiers = [], button = 0) {
  const steps = [move(points[0]), { type: 'pointerDown', button }, ...points.slice(1).map(move), { type: 'pointerUp', button }];
  return [keyboard(modifiers, steps.length),
    { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: aligned(modifiers, steps) }];
}

// A straight drag from `from` to `to` in `steps` equal moves.
export function line(from, to, steps) {
  return Array.from({ length: steps + 1 }, (_, i) => ({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }));
}

export const mouseMove = (point) => [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [move(point)] }];

// Fingers on a touch screen: each track is the points one finger touches
// down at, moves through and lifts at, all fingers moving in the same ticks;
// `hold` ms between touching down and the first move (a long press).
export function touch(tracks, hold = 0) {
  return tracks.map((points, i) => ({
    type: 'pointer', id: `finger${i}`, parameters: { pointerType: 'touch' },
    actions: [move(points[0]), { type: 'pointerDown', button: 0 }, ...(hold ? [pause(hold)] : []),
      ...points.slice(1).map(move), { type: 'pointerUp', button: 0 }],
  }));
}

// `times` taps of one finger at `point`.
export function taps(point, times) {
  const tap = [{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
  return [{
    type: 'pointer', id: 'finger0', parameters: { pointerType: 'touch' },
    actions: [move(point), ...Array.from({ length: times }, () => tap).flat()],
  }];
}

// The wheel turned at `point`: deltaY CSS pixels (negative: away from the user).
export const wheel = (point, deltaY) => [{
  type: 'wheel', id: 'wheel', actions: [{ type: 'scroll', x: Math.round(point.x), y: Math.round(point.y), deltaX: 0, deltaY, origin: 'viewport', duration: 0 }],
}];
