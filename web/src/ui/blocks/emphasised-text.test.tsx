import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import "../../test/cleanup";
import { EmphasisedText, VALUE_MARK } from "./emphasised-text";

describe("emphasised text", () => {
  it.each([
    ["plain", "No markup here", [], "No markup here", []],
    ["bold part", "You already created <strong>" + VALUE_MARK + "</strong>. Go on.", ["Core"], "You already created Core. Go on.", ["Core"]],
    ["markup in a name stays text", "Created <strong>" + VALUE_MARK + "</strong>", ["<img src=x onerror=alert(1)>"], "Created <img src=x onerror=alert(1)>", ["<img src=x onerror=alert(1)>"]],
    ["two values", VALUE_MARK + " and <strong>" + VALUE_MARK + " more</strong>", ["A", "3"], "A and 3 more", ["3 more"]],
  ])("%s", (_case, text, values, shown, bold) => {
    const { container } = render(<EmphasisedText text={text} values={values} />);
    expect(container.textContent).toBe(shown);
    expect([...container.querySelectorAll("strong")].map((s) => s.textContent)).toEqual(bold);
    expect(container.querySelector("img")).toBeNull();
  });
});
