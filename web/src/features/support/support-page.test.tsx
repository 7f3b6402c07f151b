import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router";
import { describe, expect, it } from "vitest";

import { list, serviceTestEnv, signInAs } from "../../test/service-env";
import { SAVED_VIEWS_KEY } from "../../domains/support/saved-views";
import { SupportPage } from "./support-page";

const env = serviceTestEnv();

const incidents = [
  { _id: "i1", incident_number: "INC-1", title: "<img src=x onerror=alert(1)>", status: "open", priority: "p1", client_id: "c1", client_name: "Harbor" },
  { _id: "i2", incident_number: "INC-2", title: "VPN slow", status: "escalated", priority: "p2" },
  { _id: "i3", incident_number: "INC-3", title: "Label printer", status: "closed", priority: "p3", client_id: "c2", client_name: "Northwind" },
];

function Address() {
  const location = useLocation();
  return <output data-testid="address">{location.search}</output>;
}

function open(path = "/support") {
  env.routes["GET /incidents"] = list(incidents);
  env.routes["GET /war-rooms"] = list([{ _id: "r1", status: "open" }, { _id: "r2", status: "closed" }]);
  signInAs({ id: "emp-1", name: "Elena", access_level: 1 });
  return env.render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/support" element={<><SupportPage /><Address /></>} />
      </Routes>
    </MemoryRouter>,
  );
}

// Role queries are answered within the part of the page that holds the
// control: over the whole page each one weighs every button's name, which on
// a loaded machine costs these cases more than the page's own work.
const pageTabs = () => document.querySelector('[data-tour="support-tabs"]') as HTMLElement;
const rowCount = () => document.querySelectorAll("[data-incident]").length;

describe("the support page", () => {
  it("opens a linked incident on its tab with the link's client, then clears the address", async () => {
    open("/support?tab=changes&client=c1&incident=i1&keep=1");
    await waitFor(() => expect(document.querySelector('[data-incident="INC-1"][aria-current="true"]')).not.toBeNull());
    expect(screen.getByTestId("address").textContent).toBe("?keep=1");
    expect(rowCount()).toBe(1);
    expect(within(pageTabs()).getByRole("tab", { name: /War rooms/ }).textContent).toBe("War rooms1");
  });

  it("draws titles from clients as text, never as markup", async () => {
    open();
    await screen.findByText("<img src=x onerror=alert(1)>");
    expect(document.querySelector("img")).toBeNull();
  });

  it("opens the change requests tab, empty here, for a change link", async () => {
    open("/support?change_request=cr-1");
    await screen.findByText("No change requests found");
    expect(screen.getByTestId("address").textContent).toBe("");
  });

  it("opens the views menu over stored views of the wrong shape and keeps a saved view across a remount", async () => {
    localStorage.setItem(SAVED_VIEWS_KEY, JSON.stringify([{ id: "bad" }, 7, { id: "v0", name: "Old", tab: "changes", isDefault: true }]));
    const first = open();
    await waitFor(() => expect(rowCount()).toBe(3));
    const filters = document.querySelector('[data-tour="support-incident-filters"]') as HTMLElement;
    fireEvent.click(within(filters).getByRole("button", { name: "Status" }));
    fireEvent.click(within(await screen.findByRole("listbox", { name: "Status" })).getByRole("option", { name: "Escalated" }));
    await waitFor(() => expect(rowCount()).toBe(1));
    fireEvent.click(within(filters).getByRole("button", { name: "Views" }));
    expect(screen.queryByText("Old")).toBeNull();
    fireEvent.click(within(screen.getByRole("menu")).getByRole("button", { name: "Save current filters as view" }));
    const viewName = within(screen.getByRole("menu")).getByLabelText("View name...");
    fireEvent.change(viewName, { target: { value: "Hot" } });
    fireEvent.keyDown(viewName, { key: "Enter" });
    fireEvent.click(await within(filters).findByRole("button", { name: "Hot" }));
    fireEvent.click(within(screen.getByRole("menu")).getByRole("button", { name: "Set as default: Hot" }));
    const stored = JSON.parse(localStorage.getItem(SAVED_VIEWS_KEY) ?? "[]") as { name: string; isDefault: boolean }[];
    expect(stored.map((v) => [v.name, v.isDefault])).toEqual([["Old", true], ["Hot", true]]);
    first.unmount();

    open();
    await waitFor(() => expect(rowCount()).toBe(1));
    localStorage.removeItem(SAVED_VIEWS_KEY);
  });

  it("shows the error state when the incidents cannot be read", async () => {
    env.routes["GET /incidents"] = () => ({ status: 500, body: { message: "down" } });
    signInAs({ id: "emp-1", name: "Elena", access_level: 1 });
    env.render(
      <MemoryRouter initialEntries={["/support"]}>
        <SupportPage />
      </MemoryRouter>,
    );
    await screen.findByText("The incidents could not be loaded.");
    expect(screen.getByRole("tab", { selected: true }).textContent).toBe("Incidents0");
  });
});
