import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter, useLocation, useNavigate, type NavigateFunction } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { connectTestSession } from "../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp, type FakeRequest } from "../../api/testing/fake-http";
import { recordingContext } from "../../domains/whiteboard/engine/testing-canvas";
import { useToastStore } from "../../ui/toast/toast-store";
import { NotebookPage } from "./notebook-page";
import { renderWithQueries } from "../../test/render-with-queries";

vi.mock("../../realtime/socket", () => {
  const socket = { connected: false, on: () => socket, off: () => socket, emit: () => socket, connect: () => socket };
  return { getSocket: () => socket, currentSocket: () => null };
});

const own = [
  { _id: "nb-1", title: "Sprint sketches", tint: "amber", element_count: 3, page_count: 50, links: [], shared_with: [] },
  { _id: "nb-2", title: "Blank one", tint: "sage", element_count: 0, page_count: 0, links: [], shared_with: [] },
];
const shared = [{ _id: "nb-s", title: "Roadmap", tint: "ocean", owner_name: "Elena Marinova", can_write: true, shared_with: [] }];

let http: FakeHttp;
let saveDialogs = 0;

function answer(request: FakeRequest) {
  if (request.path === "/api/v1/notebooks") return envelope(own);
  if (request.path === "/api/v1/notebooks/shared-with-me") return envelope(shared);
  if (request.path.endsWith("/canvas")) return envelope({ board: { title: "x" }, elements: [] });
  return envelope([]);
}

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  connectTestSession();
  http = installFakeHttp(answer);
  saveDialogs = 0;
  useToastStore.setState({ toasts: [] });
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(() => recordingContext().ctx as never);
});

afterEach(() => {
  http.restore();
  vi.restoreAllMocks();
});

let location = { pathname: "", search: "" };
let navigate: NavigateFunction = () => undefined;
function Where() {
  const here = useLocation();
  location = { pathname: here.pathname, search: here.search };
  navigate = useNavigate();
  return null;
}

function openPage(entries: string[]) {
  return renderWithQueries(
    <MemoryRouter initialEntries={entries} initialIndex={entries.length - 1}>
      <NotebookPage />
      <Where />
    </MemoryRouter>,
  );
}

describe("NotebookPage", () => {
  it("falls back to the shelf for a notebook that is gone, without a new history entry", async () => {
    openPage(["/elsewhere", "/notebook?n=deleted"]);
    await waitFor(() => expect(location.search).toBe(""));
    expect(screen.getByText("Pick a notebook")).toBeInTheDocument();
    act(() => void navigate(-1));
    expect(location.pathname).toBe("/elsewhere");
  });

  it("opens a new notebook after Create, though the list is read again only later", async () => {
    let release: () => void = () => undefined;
    const fresh = { _id: "nb-new", title: "Ideas", tint: "amber", element_count: 0, page_count: 0, links: [], shared_with: [] };
    let created = false;
    http.restore();
    http = installFakeHttp((request) => {
      if (request.method === "POST" && request.path === "/api/v1/notebooks") {
        created = true;
        return envelope(fresh);
      }
      // The list read after the creation answers late, and only then holds it.
      if (request.path === "/api/v1/notebooks" && created) return new Promise((done) => (release = () => done(envelope([...own, fresh]))));
      return answer(request);
    });
    openPage(["/notebook"]);
    fireEvent.click(await screen.findByRole("button", { name: "New notebook" }));
    const dialog = await screen.findByRole("dialog", { name: "New notebook" });
    fireEvent.change(within(dialog).getByLabelText("Name"), { target: { value: "Ideas" } });
    fireEvent.click(within(dialog).getByRole("button", { name: "Create" }));
    await waitFor(() => expect(location.search).toBe("?n=nb-new"));
    await act(() => new Promise((done) => setTimeout(done, 50)));
    expect(location.search).toBe("?n=nb-new");
    act(() => release());
    await waitFor(() => expect(screen.getAllByText("Ideas").length).toBeGreaterThan(0));
    expect(location.search).toBe("?n=nb-new");
  });

  it("counts a drawing on the shelf once it is stored", async () => {
    let drawn = 0;
    http.restore();
    http = installFakeHttp((request) => {
      if (request.method === "POST" && request.path.endsWith("/canvas/elements")) {
        drawn += 1;
        return envelope({ elements: [] });
      }
      if (request.path === "/api/v1/notebooks") return envelope(own.map((nb) => (nb._id === "nb-2" ? { ...nb, element_count: drawn } : nb)));
      return answer(request);
    });
    openPage(["/notebook?n=nb-2"]);
    const entry = await screen.findByRole("button", { name: /Blank one/ });
    expect(entry).toHaveTextContent("Blank page");
    const canvas = await waitFor(() => {
      const found = document.querySelector("[role='application'] canvas");
      if (!found || screen.queryByRole("status")) throw new Error("the board is loading");
      return found;
    });
    fireEvent.click(screen.getByRole("button", { name: "Rectangle" }));
    fireEvent.pointerDown(canvas, { pointerId: 1, clientX: 40, clientY: 40, button: 0 });
    fireEvent.pointerMove(canvas, { pointerId: 1, clientX: 140, clientY: 120 });
    fireEvent.pointerUp(canvas, { pointerId: 1, clientX: 140, clientY: 120, button: 0 });
    await waitFor(() => expect(drawn).toBe(1));
    await waitFor(() => expect(screen.getByRole("button", { name: /Blank one/ })).toHaveTextContent("1 item"));
  });

  it("opens a notebook from the shelf as a new entry that back returns from; switching replaces it", async () => {
    openPage(["/elsewhere", "/notebook"]);
    const shelf = await screen.findByRole("navigation", { name: "Notebook" });
    fireEvent.click(await within(shelf).findByText("Sprint sketches"));
    await waitFor(() => expect(location.search).toBe("?n=nb-1"));
    fireEvent.click(within(shelf).getByText("Blank one"));
    await waitFor(() => expect(location.search).toBe("?n=nb-2"));
    fireEvent.click(screen.getAllByRole("button", { name: "Back" })[0]!);
    await waitFor(() => expect(location.search).toBe(""));
    expect(location.pathname).toBe("/notebook");
    expect(screen.getByText("Pick a notebook")).toBeInTheDocument();
    act(() => void navigate(-1));
    expect(location.pathname).toBe("/elsewhere");
  });

  it("offers a shared notebook one may draw on without share, rename, link or page controls", async () => {
    openPage(["/notebook?n=nb-s"]);
    await screen.findByText("Shared by Elena Marinova");
    expect(screen.queryByRole("button", { name: "Share" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Use pages" })).toBeNull();
    expect(screen.queryByText("Link a project or task")).toBeNull();
    expect(await screen.findByRole("button", { name: "Draw" })).toBeEnabled();
  });

  it("keeps the page count within 50 and shows hits only from two typed characters", async () => {
    openPage(["/notebook?n=nb-1"]);
    await screen.findByText("50 pages");
    expect(screen.getByRole("button", { name: "Add a page" })).toBeDisabled();
    fireEvent.change(screen.getByRole("textbox", { name: "Search notebooks" }), { target: { value: "s" } });
    await act(() => new Promise((r) => setTimeout(r, 400)));
    expect(screen.queryByText("In your notes")).toBeNull();
    expect(http.requests.some((r) => r.path === "/api/v1/notebooks/search")).toBe(false);
  });

  it("tells that an empty canvas has nothing to export and asks for no file", async () => {
    const { registerBrowserCommand } = await import("../../native/bridge");
    const stop = registerBrowserCommand("plugin:dialog|save", () => {
      saveDialogs += 1;
      return null;
    });
    openPage(["/notebook?n=nb-2"]);
    fireEvent.click(await screen.findByRole("button", { name: "Export" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Image (PNG)" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["There is nothing on this canvas yet"]));
    expect(saveDialogs).toBe(0);
    stop();
  });
});
