import { describe, expect, it } from "vitest";

import { generatePortalPassword, PORTAL_PASSWORD_ALPHABET, PORTAL_PASSWORD_LENGTH, type RandomBytes } from "./portal-password";

// A source that hands out the given bytes in order, however many are asked for at a time.
function sequence(next: () => number): RandomBytes {
  return (count) => Uint8Array.from({ length: count }, next);
}

describe("generatePortalPassword", () => {
  it("uses 59 characters, none of them easy to mistake", () => {
    expect(PORTAL_PASSWORD_ALPHABET).toHaveLength(59);
    expect(new Set(PORTAL_PASSWORD_ALPHABET).size).toBe(59);
    expect(PORTAL_PASSWORD_ALPHABET).not.toMatch(/[ILOilo01]/);
  });

  it("gives 16 characters of the alphabet from the platform's random source", () => {
    for (let i = 0; i < 50; i += 1) {
      const password = generatePortalPassword();
      expect(password).toHaveLength(PORTAL_PASSWORD_LENGTH);
      for (const ch of password) expect(PORTAL_PASSWORD_ALPHABET).toContain(ch);
    }
  });

  it("draws bytes from 236 up again instead of folding them onto the first characters", () => {
    const bytes = [236, 255, 0, 58, 59, 235, 240, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13];
    let at = 0;
    const password = generatePortalPassword(sequence(() => bytes[at++] ?? 0));
    const a = PORTAL_PASSWORD_ALPHABET;
    expect(password).toBe(a[0]! + a[58] + a[0] + a[58] + a.slice(1, 13));
    expect(at).toBe(bytes.length - 1);
  });

  it("makes every character equally likely over whole cycles of byte values", () => {
    let byte = 0;
    const source = sequence(() => byte++ % 256);
    // 59 passwords are 944 characters: four cycles of the 236 accepted bytes.
    const counts = new Map<string, number>();
    for (let i = 0; i < 59; i += 1) for (const ch of generatePortalPassword(source)) counts.set(ch, (counts.get(ch) ?? 0) + 1);
    expect(counts.size).toBe(59);
    expect(new Set(counts.values())).toEqual(new Set([16]));
  });
});
