import { describe, expect, it } from "vitest";

describe("the unit tests' network", () => {
  it.each(["http://localhost:3000/api/v1/employees/me", "https://service.example/api", "ws://localhost:3000/realtime"])(
    "refuses %s at once, naming it",
    async (url) => {
      await expect(fetch(url)).rejects.toThrow(new TypeError(`unit tests reach no service: ${url}`));
    },
  );

  it("still reads what needs no service", async () => {
    const reply = await fetch("data:text/plain,kept");
    expect(await reply.text()).toBe("kept");
  });
});
