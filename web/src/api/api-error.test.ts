import { describe, expect, it } from "vitest";

import { ApiError, errorMessage, serviceErrorMessage, serviceWords, TransportError } from "./api-error";

describe("the text a failed call shows", () => {
  const refused = new ApiError("Name taken", 400);
  const conflict = new ApiError("Already decided", 409);
  const cases: { name: string; error: unknown; status?: number; any: string; service: string }[] = [
    { name: "a service refusal", error: refused, any: "Name taken", service: "Name taken" },
    { name: "a refusal at the named status", error: conflict, status: 409, any: "Already decided", service: "Already decided" },
    { name: "a refusal at another status", error: refused, status: 409, any: "Name taken", service: "fallback" },
    { name: "a refusal without words", error: new ApiError("", 400), any: "fallback", service: "fallback" },
    { name: "an unreachable service", error: new TransportError("bridge down"), any: "bridge down", service: "fallback" },
    { name: "a programming fault", error: new Error("x is undefined"), any: "x is undefined", service: "fallback" },
    { name: "something not an error", error: "boom", any: "fallback", service: "fallback" },
  ];

  it.each(cases)("$name", ({ error, status, any, service }) => {
    expect(errorMessage(error, "fallback")).toBe(any);
    expect(serviceErrorMessage(error, "fallback", status)).toBe(service);
  });
});

describe("the service's own words in a failed answer", () => {
  // As the client throws them: its own status line when the body says nothing it can read.
  const answered = (status: number, data: unknown) => new ApiError("Request failed with status " + status, status, data);
  const cases: { name: string; error: unknown; shown: string }[] = [
    { name: "a message", error: answered(400, { message: "Name taken" }), shown: "Name taken" },
    { name: "a list of messages", error: answered(400, { message: ["name is required", "email is invalid"] }), shown: "name is required, email is invalid" },
    { name: "a list with blank entries", error: answered(400, { message: ["Name taken", " "] }), shown: "Name taken" },
    { name: "an empty message", error: answered(500, { message: "" }), shown: "fallback" },
    { name: "a message of spaces", error: answered(500, { message: "   " }), shown: "fallback" },
    { name: "an empty list", error: answered(400, { message: [] }), shown: "fallback" },
    { name: "a list holding other things than text", error: answered(400, { message: [1, "Name taken"] }), shown: "fallback" },
    { name: "a message that is not text", error: answered(400, { message: { code: 7 } }), shown: "fallback" },
    { name: "a body without a message", error: answered(500, { error: "Internal" }), shown: "fallback" },
    { name: "a body that is not an object", error: answered(502, "Bad gateway"), shown: "fallback" },
    { name: "no body", error: new ApiError("The service answered with an unreadable body", 500), shown: "fallback" },
    { name: "no answer", error: new ApiError("Network unavailable", 0), shown: "fallback" },
    { name: "a transport fault", error: new TransportError("bridge down"), shown: "fallback" },
    { name: "a programming fault", error: new Error("x is undefined"), shown: "fallback" },
  ];

  it.each(cases)("$name", ({ error, shown }) => {
    expect(serviceWords(error, "fallback")).toBe(shown);
  });
});
