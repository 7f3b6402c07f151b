import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { ProjectFile } from "../../../api/records/work";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { type FakeReply } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { FilePreviewDialog } from "./file-preview-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest(() => reply());
let reply: () => FakeReply | Promise<FakeReply>;
const created: string[] = [];
const revoked: string[] = [];

beforeEach(() => {
  reply = () => ({ status: 200, rawBody: "hello" });
  created.length = 0;
  revoked.length = 0;
  let next = 0;
  URL.createObjectURL = vi.fn(() => {
    const url = `blob:preview-${(next += 1)}`;
    created.push(url);
    return url;
  });
  URL.revokeObjectURL = vi.fn((url: string) => void revoked.push(url));
});

const downloads = () => http.requests.filter((r) => r.path.endsWith("/download")).length;

function show(file: ProjectFile, onDownload = vi.fn()) {
  const utils = render(<FilePreviewDialog open onClose={() => undefined} projectId="p1" file={file} onDownload={onDownload} />);
  return { ...utils, onDownload };
}

describe("what the preview fetches", () => {
  it.each<[string, ProjectFile, number, string]>([
    ["a text file of exactly the cap", { id: "f1", filename: "notes.txt", size: 26_214_400 }, 1, "hello"],
    ["a text file one byte over the cap", { id: "f1", filename: "notes.txt", size: 26_214_401 }, 0, "File is too large to preview"],
    ["an unsupported file", { id: "f1", filename: "Dockerfile", size: 10 }, 0, "Preview not available"],
  ])("%s", async (_what, file, fetched, shown) => {
    show(file);
    await screen.findByText(shown);
    expect(downloads()).toBe(fetched);
  });

  it("says why a fetch failed and still offers the download", async () => {
    reply = () => ({ status: 500 });
    const { onDownload } = show({ id: "f1", filename: "a.json", size: 3 });
    await screen.findByText("Download failed with status 500");
    const dialog = screen.getByRole("dialog", { name: "a.json" });
    expect(dialog).toHaveTextContent("TEXT · 3.0 B");
    await userEvent.click(within(dialog).getAllByRole("button", { name: "Download" }).at(-1)!);
    expect(onDownload).toHaveBeenCalledWith(expect.objectContaining({ id: "f1" }));
  });
});

describe("pictures", () => {
  it("draws the bytes from an object address and releases it on close", async () => {
    const { unmount } = show({ id: "f1", filename: "logo.png", mime_type: "image/png", size: 5 });
    expect(await screen.findByRole("img", { name: "logo.png" })).toHaveAttribute("src", "blob:preview-1");
    unmount();
    expect(revoked).toEqual(["blob:preview-1"]);
  });

  it("drops bytes that arrive after the dialog closed and leaves no address behind", async () => {
    let answer: (r: FakeReply) => void = () => undefined;
    reply = () => new Promise<FakeReply>((resolve) => (answer = resolve));
    const { rerender } = show({ id: "f1", filename: "big.png", mime_type: "image/png", size: 5 });
    await screen.findByText("Loading preview…");
    rerender(<FilePreviewDialog open={false} onClose={() => undefined} projectId="p1" file={{ id: "f1", filename: "big.png" }} onDownload={vi.fn()} />);
    answer({ status: 200, rawBody: "late" });
    await waitFor(() => expect(downloads()).toBe(1));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(created.filter((url) => !revoked.includes(url))).toEqual([]);
    expect(screen.queryByRole("img")).toBeNull();
  });
});

describe("CSV files", () => {
  it("reports every row but draws the first 500", async () => {
    reply = () => ({ status: 200, rawBody: ["a,b", ...Array.from({ length: 1199 }, (_, i) => `${i},x`)].join("\n") });
    show({ id: "f1", filename: "long.csv", size: 9000 });
    await screen.findByText("1200 row(s) · 2 column(s)");
    expect(screen.getByText("Showing first 500 rows")).toBeInTheDocument();
    // The table is asked for as the reader meets it; its rows are counted
    // without weighing each one's visibility again, which in this document
    // costs seconds for 500 rows and adds nothing the table's check missed.
    const table = screen.getByRole("table");
    expect(within(table).getAllByRole("row", { hidden: true })).toHaveLength(500);
  });

  it("shows an empty file as 0 rows and 0 columns", async () => {
    reply = () => ({ status: 200, rawBody: "" });
    show({ id: "f1", filename: "empty.csv", size: 0 });
    await screen.findByText("0 row(s) · 0 column(s)");
    expect(screen.queryByText(/Showing first/)).toBeNull();
  });
});
