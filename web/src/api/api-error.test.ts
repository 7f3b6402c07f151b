import { describe, expect, it } from "vitest";

import { ApiError, errorMessage, serviceErrorMessage, TransportError } from "./api-error";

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
