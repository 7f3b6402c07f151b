import { describe, expect, it } from "vitest";

import { MissingIdError, runPlan, type PlanRequest, type RequestPlan } from "./request-plan";
import { fakePlanClient } from "./request-plan-fake";

/** A client that answers from a table and fails the requests named in `failing` once each. */
const fakeClient = (replies: Record<string, unknown>, failing: string[] = []) => fakePlanClient(failing, (key) => replies[key]);


const plan: RequestPlan = [
  { name: "team", request: () => ({ method: "POST", path: "/teams", body: { name: "Web" } }), produces: { id: "team", from: (r) => (r as { id?: string } | undefined)?.id } },
  {
    name: "person",
    request: (ids) => ({ method: "POST", path: `/teams/${ids.team}/members`, body: { name: "Ana Petrova" } }),
    produces: { id: "person", from: (r) => (r as { id?: string } | undefined)?.id, optional: true },
  },
  { name: "manager", when: (ids) => Boolean(ids.person), request: (ids) => ({ method: "PATCH", path: `/teams/${ids.team}`, body: { manager_id: ids.person } }) },
];

const replies = { "POST /teams": { id: "t1" }, "POST /teams/t1/members": { id: "p1" }, "PATCH /teams/t1": { id: "t1" } };
const line = (r: PlanRequest) => `${r.method} ${r.path}`;

describe("runPlan", () => {
  it.each([
    { label: "all succeed", failing: [], ok: true, failedStep: undefined, sent: ["POST /teams", "POST /teams/t1/members", "PATCH /teams/t1"], done: ["team", "person", "manager"] },
    { label: "first step fails", failing: ["POST /teams"], ok: false, failedStep: "team", sent: ["POST /teams"], done: [] },
    { label: "second step fails", failing: ["POST /teams/t1/members"], ok: false, failedStep: "person", sent: ["POST /teams", "POST /teams/t1/members"], done: ["team"] },
    { label: "last step fails", failing: ["PATCH /teams/t1"], ok: false, failedStep: "manager", sent: ["POST /teams", "POST /teams/t1/members", "PATCH /teams/t1"], done: ["team", "person"] },
  ])("$label", async ({ failing, ok, failedStep, sent, done }) => {
    const fake = fakeClient(replies, failing);
    const outcome = await runPlan(plan, fake.client);
    expect(outcome.ok).toBe(ok);
    expect(outcome.ok ? undefined : outcome.failedStep).toBe(failedStep);
    expect(fake.sent.map(line)).toEqual(sent);
    expect(outcome.progress.done).toEqual(done);
  });

  it.each([
    { failing: "POST /teams/t1/members", resent: ["POST /teams/t1/members", "PATCH /teams/t1"] },
    { failing: "PATCH /teams/t1", resent: ["PATCH /teams/t1"] },
  ])("a retry after $failing sends only the missing steps, with the ids already made", async ({ failing, resent }) => {
    const fake = fakeClient(replies, [failing]);
    const first = await runPlan(plan, fake.client);
    expect(first.ok).toBe(false);
    fake.sent.length = 0;
    const second = await runPlan(plan, fake.client, first.progress);
    expect(second.ok).toBe(true);
    expect(fake.sent.map(line)).toEqual(resent);
    expect(fake.sent.filter((r) => line(r) === "POST /teams")).toHaveLength(0);
    expect(second.progress.ids).toEqual({ team: "t1", person: "p1" });
  });

  it("fails a step whose reply lacks a required id and sends nothing after it", async () => {
    const fake = fakeClient({ ...replies, "POST /teams": {} });
    const outcome = await runPlan(plan, fake.client);
    expect(outcome).toMatchObject({ ok: false, failedStep: "team" });
    expect(!outcome.ok && outcome.error).toBeInstanceOf(MissingIdError);
    expect(fake.sent.map(line)).toEqual(["POST /teams"]);
  });

  it("passes over a step whose condition does not hold, when an optional id is missing", async () => {
    const fake = fakeClient({ ...replies, "POST /teams/t1/members": {} });
    const outcome = await runPlan(plan, fake.client);
    expect(outcome.ok).toBe(true);
    expect(fake.sent.map(line)).toEqual(["POST /teams", "POST /teams/t1/members"]);
  });

  it("keeps the progress it was given untouched", async () => {
    const from = { done: ["team"], ids: { team: "t1" } };
    await runPlan(plan, fakeClient(replies).client, from);
    expect(from).toEqual({ done: ["team"], ids: { team: "t1" } });
  });
});
