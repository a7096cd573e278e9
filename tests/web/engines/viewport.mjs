// Sizing a window so that its page gets exactly the viewport asked for:
// the drivers set the outer window, whose toolbars take an unknown part.
import { poll } from '../poll.mjs';

export async function fitViewport(driver, width, height, setRect, getRect) {
  const inner = () => driver.evaluate('[innerWidth, innerHeight]');
  for (let attempt = 0; attempt < 3; attempt++) {
    const [w, h] = await inner();
    if (w === width && h === height) return;
    const outer = await getRect();
    const want = { width: outer.width + width - w, height: outer.height + height - h };
    const got = await setRect(want);
    // A window kept from that size (Firefox's are at least 500 wide) never
    // gets there: say so now.
    if (got.width !== want.width || got.height !== want.height)
      throw new Error(`the window cannot be ${want.width} x ${want.height} (for a ${width} x ${height} viewport): it is ${got.width} x ${got.height}`);
    // The page hears of the new size after the window does.
    await poll(async () => { const [nw, nh] = await inner(); return nw === width && nh === height; },
      5000, `the viewport to become ${width} x ${height}`).catch(() => {});
  }
  const [w, h] = await inner();
  if (w !== width || h !== height) throw new Error(`the viewport is ${w} x ${h}, not ${width} x ${height}`);
}

// A driver just launched, sized to its first viewport; one that cannot be
// is closed, so a failed launch leaves no browser behind.
export async function sized(driver, width, height) {
  try {
    await driver.setViewport(width, height);
  } catch (e) {
    await driver.close();
    throw e;
  }
  return driver;
}
