import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { describe, expect, it } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { IncidentDetailModal } from "./incident-detail-modal";

const env = serviceTestEnv();

const base = { _id: "i1", incident_number: "INC-1", title: "Printer down", created_by: "emp-2", updated_at: "2026-03-01T08:00:00.000Z" };

function open(record: Record<string, unknown>, rooms: unknown[] = []) {
  env.routes["GET /incidents/i1"] = () => envelope(record);
  env.routes["GET /war-rooms"] = list(rooms);
  signInAs({ id: "emp-1", name: "Elena", access_level: 1 });
  return env.render(
    <MemoryRouter>
      <IncidentDetailModal open incident={record} onClose={() => undefined} />
    </MemoryRouter>,
  );
}

const sidePanel = () => screen.getByRole("dialog").querySelector("aside") as HTMLElement;

describe("the incident detail modal", () => {
  it("keeps for a closed incident only the reopening and the open room's button, with plain chips", async () => {
    open({ ...base, status: "closed", impact: "high", urgency: "low" }, [{ _id: "room-9", status: "open" }]);
    await within(sidePanel()).findByRole("button", { name: "Go to war room" });
    expect([...sidePanel().querySelectorAll("[data-action]")].map((b) => b.getAttribute("data-action"))).toEqual(["warRoom"]);
    const menus = within(sidePanel()).getAllByRole("button", { expanded: false });
    expect(menus).toHaveLength(1);
    fireEvent.click(menus[0]!);
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Reopened"]);
  });

  it("shows the service's refusal and puts the status back; a refetch with a new stamp shows the service's values", async () => {
    open({ ...base, status: "new" });
    env.routes["PATCH /incidents/i1"] = () => ({ status: 409, body: { message: "Assign the incident first" } });
    const status = await within(sidePanel()).findByRole("button", { name: "New" });
    fireEvent.click(status);
    fireEvent.click(screen.getByRole("option", { name: "In Progress" }));
    await waitFor(() => expect(toastMessages()).toContain("Assign the incident first"));
    expect(within(sidePanel()).getByRole("button", { name: "New" })).toBeTruthy();
    expect(env.writes()).toEqual([["PATCH /incidents/i1", { status: "in_progress" }]]);

    env.routes["PATCH /incidents/i1"] = () => envelope({ ...base, status: "open" });
    env.routes["GET /incidents/i1"] = () => envelope({ ...base, status: "open", updated_at: "2026-03-01T09:00:00.000Z" });
    fireEvent.click(within(sidePanel()).getByRole("button", { name: "New" }));
    fireEvent.click(screen.getByRole("option", { name: "Cancelled" }));
    // The kept "Cancelled" gives way to the service's answer once the stamp changes.
    await within(sidePanel()).findByRole("button", { name: "Open" });
  });

  it("tells of an AI assignee's proposed resolution of a p1 incident, and only for that incident", async () => {
    env.routes["GET /employees"] = list([{ _id: "emp-ai", name: "Vega", kind: "ai" }, { _id: "emp-1", name: "Elena" }]);
    env.routes["GET /approval-requests"] = list([
      { _id: "ar-other", action: "incident_resolve", status: "pending", requester_id: "emp-ai", approver_id: "emp-1", payload: { incident_id: "i9" } },
      { _id: "ar-1", action: "incident_resolve", status: "pending", requester_id: "emp-ai", approver_id: "emp-1", payload: { incident_id: "i1" } },
    ]);
    open({ ...base, status: "in_progress", priority: "p1", assigned_to_id: "emp-ai", assigned_to_name: "Vega" });
    await screen.findByText("Vega proposed a resolution — waiting for Elena.");
    expect(screen.getAllByRole("button", { name: "Open request" })).toHaveLength(1);
  });
});
