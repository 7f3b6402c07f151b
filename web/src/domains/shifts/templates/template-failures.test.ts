import { describe, expect, it } from "vitest";

import { ApiError } from "../../../api/api-error";
import { templateFailureText, type TemplateChange } from "./template-failures";

const t = (key: string) => `<${key}>`;
const notReady = new ApiError("Company settings incomplete", 409, { code: "SHIFTS_NOT_READY", message: "Company settings incomplete" });

describe("the text of a refused template change", () => {
  it.each<[string, TemplateChange, unknown, string]>([
    ["a create before the working hours are set", "create", notReady, "<errorShiftsNotReady>"],
    ["an update before the working hours are set", "update", notReady, "<errorShiftsNotReady>"],
    ["a create refused otherwise", "create", new ApiError("Bad", 400, { message: "Bad" }), "<failedToCreateTemplate>"],
    ["a duplicate refused while not ready", "duplicate", notReady, "<failedToDuplicateTemplate>"],
    ["an activation", "activate", new ApiError("x", 500), "<failedToActivateTemplate>"],
    ["a deactivation", "deactivate", new Error("offline"), "<failedToDeactivateTemplate>"],
    ["a delete of a template in use, with the service's text", "delete", new ApiError("In use by 3 shifts", 409, { message: "In use by 3 shifts" }), "In use by 3 shifts"],
    ["a delete of a template in use, with a list of texts", "delete", new ApiError("a, b", 409, { message: ["a", "b"] }), "a, b"],
    ["a delete of a template in use, without a text", "delete", new ApiError("Request failed with status 409", 409, {}), "<templateAssigned>"],
    ["a delete refused otherwise", "delete", new ApiError("Not found", 404, { message: "Not found" }), "<failedToDeleteTemplate>"],
  ])("%s", (_, change, error, text) => {
    expect(templateFailureText(change, error, t)).toBe(text);
  });
});
