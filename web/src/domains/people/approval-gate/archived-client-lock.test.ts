import { beforeAll, describe, expect, it } from "vitest";

import { ApiError } from "../../../api/api-error";
import { loadTestTranslations } from "../../../test/test-i18n";
import { archivedClientLockMessage } from "./archived-client-lock";

beforeAll(() => loadTestTranslations("en"));

describe("archivedClientLockMessage", () => {
  it("turns the archived-client refusal into its message", () => {
    const error = new ApiError("Conflict", 409, { code: "CLIENT_ARCHIVED_STATUS_LOCKED", message: "locked" });
    expect(archivedClientLockMessage(error)).toBe(
      "This project's client is archived — reactivate the client before moving its work back to an active status.",
    );
  });

  it.each([
    ["another code", new ApiError("Conflict", 409, { code: "SOMETHING_ELSE" })],
    ["no data", new ApiError("Down", 500)],
    ["a plain error", new Error("boom")],
    ["nothing", undefined],
  ])("gives nothing for %s", (_name, error) => {
    expect(archivedClientLockMessage(error)).toBeUndefined();
  });
});
