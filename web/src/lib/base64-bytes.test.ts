import { describe, expect, it } from "vitest";

import { base64ToBytes, bytesToBase64 } from "./base64-bytes";

describe("base64 bytes", () => {
  it.each([
    [[], ""],
    [[104], "aA=="],
    [[104, 105], "aGk="],
    [[104, 105, 33], "aGkh"],
    [[255, 0, 128], "/wCA"],
  ])("%j is %s both ways", (bytes, text) => {
    expect(bytesToBase64(Uint8Array.from(bytes))).toBe(text);
    expect(Array.from(base64ToBytes(text) ?? [-1])).toEqual(bytes);
  });

  it("carries a body longer than one call of String.fromCharCode takes", () => {
    const bytes = Uint8Array.from({ length: 100_003 }, (_, i) => (i * 7) % 256);
    expect(base64ToBytes(bytesToBase64(bytes))).toEqual(bytes);
  });

  it.each(["aGk", "aG k=", "aGk=\n", "aGk=aGk=", "a-_=", "aGk=="])("reads nothing from %j", (text) => {
    expect(base64ToBytes(text)).toBeNull();
  });
});
