import { describe, expect, it } from "vitest";

import { BOARD_LIMIT_MESSAGE } from "./engine/engine";
import { boardErrorDetail } from "./board-error-toast";

describe("boardErrorDetail", () => {
  it.each([
    { kind: "limit", error: new Error(BOARD_LIMIT_MESSAGE), detail: null },
    { kind: "create", error: new Error("Quota exceeded"), detail: "Quota exceeded" },
    { kind: "load", error: new Error(""), detail: null },
    { kind: "delete", error: "not an error", detail: null },
  ] as const)("$kind: $detail", ({ kind, error, detail }) => {
    expect(boardErrorDetail(error, kind)).toBe(detail);
  });
});
