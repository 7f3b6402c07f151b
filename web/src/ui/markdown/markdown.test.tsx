import "@testing-library/jest-dom/vitest";
import { fireEvent, render, screen } from "@testing-library/react";
import { afterAll, afterEach, describe, expect, it } from "vitest";

import "../../test/cleanup";
import { registerBrowserCommand } from "../../native/bridge";
import { markdownToSafeHtml } from "./markdown-html";
import { SafeMarkdown } from "./safe-markdown";

function shown(markdown: string): HTMLElement {
  const { container } = render(<SafeMarkdown markdown={markdown} />);
  return container.firstElementChild as HTMLElement;
}

describe("markdownToSafeHtml", () => {
  it("renders plain markdown as its elements", () => {
    expect(markdownToSafeHtml("# Title\n\nSome **bold** and *soft* text.\n\n- one\n- two")).toBe(
      "<h1>Title</h1>\n<p>Some <strong>bold</strong> and <em>soft</em> text.</p>\n<ul>\n<li>one</li>\n<li>two</li>\n</ul>",
    );
  });

  // Hostile bodies: whatever markup they carry shows as text, and no element
  // or attribute that could run, load or send anything reaches the page.
  const HOSTILE = [
    { body: "<img src=x onerror=alert(1)>", text: "<img src=x onerror=alert(1)>" },
    { body: "<script>alert('x')</script>", text: "<script>alert('x')</script>" },
    { body: "Hello <iframe src=https://evil.example></iframe>", text: "Hello <iframe src=https://evil.example></iframe>" },
    { body: "<style>body{display:none}</style>", text: "<style>body{display:none}</style>" },
    { body: '<form action="https://evil.example"><input name=p></form>', text: '<form action="https://evil.example"><input name=p></form>' },
    { body: "<object data=x.swf></object>", text: "<object data=x.swf></object>" },
    { body: '<a href="javascript:alert(1)" onclick="alert(2)">x</a>', text: '<a href="javascript:alert(1)" onclick="alert(2)">x</a>' },
    { body: "<div onmouseover=alert(1)>hover</div>", text: "<div onmouseover=alert(1)>hover</div>" },
  ];

  it.each(HOSTILE)("shows $body as text only", ({ body, text }) => {
    const root = shown(body);
    expect(root.textContent?.trim()).toBe(text);
    expect(root.querySelectorAll("script, style, iframe, object, embed, form, input, img, div")).toHaveLength(0);
    for (const element of root.querySelectorAll("*")) {
      expect([...element.attributes].filter((a) => a.name.startsWith("on") || a.name === "style")).toEqual([]);
    }
  });

  it.each([
    ["[run](javascript:alert(1))", null],
    ["[data](data:text/html;base64,PHNjcmlwdD4=)", null],
    ["[vb](vbscript:msgbox)", null],
    ["[file](file:///etc/passwd)", null],
    ["[relative](/settings)", null],
    ["[web](https://corvane.example/legal)", "https://corvane.example/legal"],
    ["[plain](http://corvane.example)", "http://corvane.example"],
    ["[mail](mailto:legal@corvane.example)", "mailto:legal@corvane.example"],
  ])("keeps only http(s) and mailto link addresses: %s", (body, href) => {
    const link = shown(body).querySelector("a");
    expect(link?.getAttribute("href") ?? null).toBe(href);
  });

  it("drops images written in markdown, keeping their alternative text out of the way", () => {
    const root = shown("![tracker](https://evil.example/pixel.png) after");
    expect(root.querySelector("img")).toBeNull();
    expect(root.textContent).toContain("after");
  });
});

describe("SafeMarkdown links", () => {
  let opened: unknown[] = [];
  const undo = registerBrowserCommand("plugin:opener|open_url", (args) => {
    opened.push(args.url);
    return null;
  });
  afterEach(() => {
    opened = [];
  });
  afterAll(undo);

  it("opens a link through the system opener and never in the window", () => {
    shown("Read the [policy](https://corvane.example/privacy).");
    const link = screen.getByRole("link", { name: "policy" });
    const click = new MouseEvent("click", { bubbles: true, cancelable: true });
    link.dispatchEvent(click);
    expect(click.defaultPrevented).toBe(true);
    expect(opened).toEqual(["https://corvane.example/privacy"]);
  });

  it("opens nothing for a link whose address was removed", () => {
    shown("[run](javascript:alert(1))");
    fireEvent.click(screen.getByText("run"));
    expect(opened).toEqual([]);
  });
});
