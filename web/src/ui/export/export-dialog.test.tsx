import { render, screen, waitFor } from "@testing-library/react";
import { readFile } from "node:fs/promises";
import { basename, join } from "node:path";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { registerBrowserCommand } from "../../native/bridge";
import { useToastStore } from "../toast/toast-store";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { ExportDialog } from "./export-dialog";
import type { ExportSection } from "./export-columns";
import { setPdfFontReader } from "./pdf-fonts";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

const sections: ExportSection[] = [
  { key: "who", label: "People", columns: [{ key: "name", header: "Name" }] },
  { key: "time", label: "Time", columns: [{ key: "hours", header: "Hours" }] },
  { key: "notes", label: "Notes", defaultChecked: false, columns: [{ key: "note", header: "Note" }] },
];
const rows = [
  { name: "Ana", hours: 7.5, note: "=1+1" },
  { name: "Bo", hours: 3, note: "ok" },
];

type Written = { cmd: string; args: Record<string, unknown> };
let written: Written[];
let chosenPath: string | null;
let writeFailure: string | null;
let unregister: (() => void)[];

beforeEach(() => {
  written = [];
  chosenPath = "/home/ana/hours.csv";
  writeFailure = null;
  useToastStore.setState({ toasts: [] });
  setPdfFontReader(async (url) => {
    const bytes = await readFile(join("/usr/share/fonts/truetype/liberation", basename(url)));
    return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer;
  });
  unregister = [
    registerBrowserCommand("plugin:dialog|save", (args) => {
      written.push({ cmd: "save", args });
      return chosenPath;
    }),
    registerBrowserCommand("plugin:fs|write_file", (args) => {
      if (writeFailure) throw new Error(writeFailure);
      written.push({ cmd: "write", args });
      return null;
    }),
  ];
});

afterEach(() => {
  unregister.forEach((u) => u());
  setPdfFontReader(null);
  vi.restoreAllMocks();
});

function Page() {
  const [open, setOpen] = useState(true);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Export
      </button>
      <ExportDialog open={open} onClose={() => setOpen(false)} title="Export hours" data={rows} sections={sections} filename="hours" />
    </>
  );
}

// The bridge has carried file bytes both as a list of numbers and as base64.
const bytesOf = (data: unknown) =>
  Array.isArray(data) ? new Uint8Array(data as number[]) : Uint8Array.from(atob(String(data)), (c) => c.charCodeAt(0));

const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);

describe("ExportDialog", () => {
  it("writes the checked sections as CSV, tells the user, and closes", async () => {
    const user = userEvent.setup();
    render(<Page />);
    expect(screen.getByText("2")).toBeInTheDocument();
    expect(screen.getByText("CSV (spreadsheet-compatible)")).toBeInTheDocument();
    await user.click(screen.getByRole("checkbox", { name: "Notes" }));
    await user.click(screen.getByRole("checkbox", { name: "Time" }));
    await user.click(screen.getByRole("button", { name: "Export CSV" }));

    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(written[0]).toEqual({
      cmd: "save",
      args: {
        defaultPath: "hours.csv",
        filters: [
          { name: "CSV Files", extensions: ["csv"] },
          { name: "All Files", extensions: ["*"] },
        ],
      },
    });
    expect(written[1]!.args.path).toBe("/home/ana/hours.csv");
    const text = new TextDecoder("utf-8", { ignoreBOM: true }).decode(bytesOf(written[1]!.args.data));
    expect(text).toBe("\uFEFFName,Note\nAna,'=1+1\nBo,ok");
    expect(toasts()).toEqual([["success", "CSV exported successfully"]]);
  });

  it("keeps the format between openings but resets the sections", async () => {
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole("radio", { name: "PDF" }));
    await user.click(screen.getByRole("checkbox", { name: "People" }));
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    await user.click(screen.getByRole("button", { name: "Export" }));
    expect(screen.getByRole("radio", { name: "PDF" })).toHaveAttribute("aria-checked", "true");
    expect(screen.getByRole("checkbox", { name: "People" })).toBeChecked();
    expect(screen.getByRole("checkbox", { name: "Notes" })).not.toBeChecked();
    expect(screen.getByRole("button", { name: "Export PDF" })).toBeEnabled();
  });

  it("disables the export when no section is checked", async () => {
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole("checkbox", { name: "People" }));
    await user.click(screen.getByRole("checkbox", { name: "Time" }));
    expect(screen.getByRole("button", { name: "Export CSV" })).toBeDisabled();
  });

  it("does nothing more when the save dialog is cancelled", async () => {
    chosenPath = null;
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole("button", { name: "Export CSV" }));
    await waitFor(() => expect(screen.getByRole("button", { name: "Export CSV" })).toBeEnabled());
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    expect(written.map((w) => w.cmd)).toEqual(["save"]);
    expect(toasts()).toEqual([]);
  });

  it("reports a failed write and stays open for another try", async () => {
    writeFailure = "disk full";
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole("button", { name: "Export CSV" }));
    await waitFor(() => expect(toasts()).toEqual([["error", "Failed to export CSV - disk full"]]));
    expect(logged).toHaveBeenCalledWith("[ExportDialog] export failed:", expect.any(Error));
    expect(screen.getByRole("dialog")).toBeInTheDocument();
  });

  it("writes a PDF as bytes after the path is chosen", async () => {
    chosenPath = "/home/ana/hours.pdf";
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole("radio", { name: "PDF" }));
    await user.click(screen.getByRole("button", { name: "Export PDF" }));
    await waitFor(() => expect(written.map((w) => w.cmd)).toEqual(["save", "write"]), { timeout: 5000 });
    expect(written[0]!.args.defaultPath).toBe("hours.pdf");
    expect(new TextDecoder().decode(bytesOf(written[1]!.args.data).slice(0, 5))).toBe("%PDF-");
    expect(toasts()).toEqual([["success", "PDF exported successfully"]]);
  });

  it("writes no PDF when its font cannot be loaded, and says why", async () => {
    chosenPath = "/home/ana/hours.pdf";
    setPdfFontReader(() => Promise.reject(new Error("404 Not Found")));
    vi.spyOn(console, "error").mockImplementation(() => {});
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole("radio", { name: "PDF" }));
    await user.click(screen.getByRole("button", { name: "Export PDF" }));
    await waitFor(() =>
      expect(toasts()).toEqual([
        ["error", "Failed to export PDF - the PDF font /fonts/LiberationSans-Regular.ttf could not be loaded (404 Not Found)"],
      ]),
    );
    expect(written.map((w) => w.cmd)).toEqual(["save"]);
    expect(screen.getByRole("dialog")).toBeInTheDocument();
  });
});
