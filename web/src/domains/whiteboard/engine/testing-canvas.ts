// A 2-D context that records what is drawn, for the renderer's tests: every
// method call with its arguments, and the fill style at each fill.
export type DrawCall = { name: string; args: unknown[]; fillStyle: unknown; strokeStyle: unknown; alpha: number };

export function recordingContext(): { ctx: CanvasRenderingContext2D; calls: DrawCall[] } {
  const calls: DrawCall[] = [];
  const state: Record<string | symbol, unknown> = { fillStyle: "#000", strokeStyle: "#000", globalAlpha: 1, font: "10px sans-serif" };
  const stack: Record<string | symbol, unknown>[] = [];
  const ctx = new Proxy(state, {
    get(target, key) {
      if (key in target) return target[key];
      if (key === "measureText") return (text: string) => ({ width: text.length * 8 });
      return (...args: unknown[]) => {
        calls.push({ name: String(key), args, fillStyle: target.fillStyle, strokeStyle: target.strokeStyle, alpha: target.globalAlpha as number });
        if (key === "save") stack.push({ ...target });
        if (key === "restore") Object.assign(target, stack.pop() ?? {});
      };
    },
    set(target, key, value) {
      target[key] = value;
      return true;
    },
  });
  return { ctx: ctx as unknown as CanvasRenderingContext2D, calls };
}
