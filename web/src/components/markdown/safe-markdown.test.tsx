import { fireEvent, render, screen } from "@testing-library/react";
import { afterAll, afterEach, describe, expect, it } from "vitest";

import { registerBrowserCommand } from "../../native/bridge";
import { markdownToSafeHtml } from "./safe-markdown";
import { MarkdownView } from "./markdown-view";

function rendered(source: string): HTMLElement {
  const host = document.createElement("div");
  host.innerHTML = markdownToSafeHtml(source);
  return host;
}

describe("markdownToSafeHtml", () => {
  it.each([
    ["an image with an error handler", "Hello <img src=x onerror=alert(1)> there", "<img src=x onerror=alert(1)>"],
    ["a script block", "<script>alert(1)</script>", "<script>alert(1)</script>"],
    ["a style block", "<style>body{display:none}</style>", "<style>body{display:none}</style>"],
    ["an iframe", '<iframe src="https://evil.example"></iframe>', '<iframe src="https://evil.example"></iframe>'],
    ["a form", '<form action="https://evil.example"><button>Go</button></form>', "<form"],
    ["an inline handler on an allowed element", '<p onclick="alert(1)">hi</p>', '<p onclick="alert(1)">hi</p>'],
  ])("shows %s as text, never as markup", (_name, source, shownText) => {
    const host = rendered(source);
    expect(host.querySelector("img, script, style, iframe, object, form, button")).toBeNull();
    expect(host.textContent).toContain(shownText);
    for (const el of host.querySelectorAll("*")) {
      expect([...el.attributes].filter((a) => a.name.startsWith("on"))).toEqual([]);
    }
  });

  it.each([
    ["javascript:alert(1)", null],
    ["JaVaScRiPt:alert(1)", null],
    ["data:text/html;base64,PHNjcmlwdD4=", null],
    ["vbscript:msgbox", null],
    ["/relative/page", null],
    ["https://corvane.example/notes", "https://corvane.example/notes"],
    ["http://corvane.example", "http://corvane.example"],
    ["mailto:help@corvane.example", "mailto:help@corvane.example"],
  ])("keeps the link address %s only when it opens outside safely", (href, kept) => {
    const link = rendered(`[read](${href})`).querySelector("a");
    expect(link?.textContent).toBe("read");
    expect(link?.getAttribute("href") ?? null).toBe(kept);
  });

  it("drops markdown images, whose address would load on sight", () => {
    const host = rendered("![pixel](https://tracker.example/p.png) ![x](javascript:alert(1))");
    expect(host.querySelector("img")).toBeNull();
  });

  it("renders the GitHub flavour with single line breaks kept", () => {
    const host = rendered("## Fixed\n- one ~~two~~\n- **three**\n\nfirst line\nsecond line\n\n| a | b |\n|---|---|\n| 1 | 2 |");
    expect(host.querySelector("h2")?.textContent).toBe("Fixed");
    expect([...host.querySelectorAll("li")].map((li) => li.textContent)).toEqual(["one two", "three"]);
    expect(host.querySelector("del")?.textContent).toBe("two");
    expect(host.querySelector("p br")).not.toBeNull();
    expect(host.querySelector("td")?.textContent).toBe("1");
  });
});

describe("MarkdownView", () => {
  const opened: unknown[] = [];
  const stop = registerBrowserCommand("plugin:opener|open_url", (args) => {
    opened.push(args.url);
    return null;
  });
  afterEach(() => {
    opened.length = 0;
  });
  afterAll(stop);

  it("opens a pressed link through the system opener, not in the window", async () => {
    render(<MarkdownView source="See [the notes](https://corvane.example/notes) or [this](javascript:alert(1))." />);
    const safe = screen.getByText("the notes");
    const click = new MouseEvent("click", { bubbles: true, cancelable: true });
    safe.dispatchEvent(click);
    expect(click.defaultPrevented).toBe(true);
    fireEvent.click(screen.getByText("this"));
    await Promise.resolve();
    await new Promise((r) => setTimeout(r, 0));
    expect(opened).toEqual(["https://corvane.example/notes"]);
  });
});
