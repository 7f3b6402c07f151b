import { cleanup, render } from "@testing-library/react";
import { Calendar, CheckCircle2, ChevronRight, Clock, Eye, Plus, Trash2, Users, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it } from "vitest";

import { lightIcon, shapeMarkup, type LightIconProps } from "./light-icon";

afterEach(cleanup);

// An element as a tree of its namespace, tag, attributes (in any order) and children.
type Drawn = { ns: string | null; tag: string; attributes: Record<string, string>; children: Drawn[] };
function drawn(el: Element): Drawn {
  const attributes = Object.fromEntries([...el.attributes].map((a) => [a.name, a.value]));
  return { ns: el.namespaceURI, tag: el.tagName, attributes, children: [...el.children].map(drawn) };
}
const drawnOf = (node: ReactNode) => drawn(render(<>{node}</>).container.firstElementChild as Element);

describe("light icons draw what the icon set draws", () => {
  it.each<[string, LucideIcon, LightIconProps]>([
    ["a plain icon", Eye, {}],
    ["sized by classes and hidden", Calendar, { className: "h-3 w-3", "aria-hidden": "true" }],
    ["an icon with an alias of its name", CheckCircle2, { className: "h-3.5 w-3.5" }],
    ["named for assistive technology, with data", Users, { "aria-label": "Team", "data-team-tone": "faint", className: "h-4 w-4 text-sage" } as LightIconProps],
    ["circles and paths", Clock, { className: "h-3 w-3 h-3" }],
    ["a single path", ChevronRight, { "aria-hidden": "true", className: "h-4 w-4" }],
    ["several shapes", Trash2, {}],
    ["a stroke of its own", Plus, { strokeWidth: 3 }],
  ])("%s", (_case, Icon, props) => {
    const Light = lightIcon(Icon);
    // Read from the icon set's shapes, not its own component standing in.
    expect(Light.name).toBe("LightIcon");
    const expected = drawnOf(<Icon {...props} />);
    cleanup();
    expect(drawnOf(<Light {...props} />)).toEqual(expected);
  });

  it("writes shapes with their attributes and leaves the keys and unsafe characters out", () => {
    expect(shapeMarkup([["path", { d: 'M1 2"<x', key: "k1" }], ["circle", { cx: 12, cy: 12, r: 3 }]])).toBe('<path d="M1 2&quot;&lt;x"></path><circle cx="12" cy="12" r="3"></circle>');
  });
});
