import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "./use-approval-gate";

beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest(() => reply());
let reply: () => FakeReply | Promise<FakeReply>;
let client: QueryClient;

beforeEach(() => {
  reply = () => envelope({ _id: "req-1" });
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

const signIn = (access_level: number, permissions: Record<string, "view" | "edit">) =>
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "emp-7", name: "Ivan", access_level, effective_permissions: permissions }),
  });

const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
const gate = (entityType: string, action: string) => renderHook(() => useApprovalGate({ entityType, action }), { wrapper });
const posts = () => http.requests.filter((r) => r.method === "POST");
const toasts = () => useToastStore.getState().toasts.map(({ type, title, message }) => ({ type, title, message }));

describe("useApprovalGate", () => {
  it("files a request for a team leader deleting a project", async () => {
    signIn(4, { "projects.manage.own_team": "edit" });
    const { result } = gate("project", "delete");
    expect(result.current).toMatchObject({ band: "request", requiresApproval: true, canRequest: true, hasPermission: true });
    expect(result.current.requestLabel).toBe("Request Project Deletion");

    let answer = false;
    await act(async () => {
      answer = await result.current.requestApproval("p-42", { project_name: "Harbour" }, "DELETE /projects/p-42");
    });
    expect(answer).toBe(true);
    expect(posts().map((r) => [r.path.replace(/^.*\/api\/v1/, ""), r.json])).toEqual([
      [
        "/approval-requests",
        {
          requester_id: "emp-7",
          entity_type: "project",
          entity_id: "p-42",
          action: "delete",
          label: "Delete Project",
          payload: { project_name: "Harbour" },
          target_endpoint: "DELETE /projects/p-42",
        },
      ],
    ]);
    expect(toasts()).toEqual([{ type: "success", title: "Approval Requested", message: "Your request has been sent for approval." }]);
  });

  it("sends one request when asked twice at once", async () => {
    signIn(5, {});
    let release: (r: FakeReply) => void = () => {};
    reply = () => new Promise((resolve) => (release = resolve));
    const { result } = gate("employee", "change_role");
    let answers: boolean[] = [];
    await act(async () => {
      const both = Promise.all([
        result.current.requestApproval("emp-9", {}, "PATCH /employees/emp-9"),
        result.current.requestApproval("emp-9", {}, "PATCH /employees/emp-9"),
      ]);
      await new Promise((r) => setTimeout(r, 20));
      release(envelope({}));
      answers = await both;
    });
    expect(answers).toEqual([true, false]);
    expect(posts()).toHaveLength(1);
  });

  it("reports a failed request and answers false", async () => {
    signIn(5, {});
    reply = () => ({ status: 500, body: { message: "down" } });
    const { result } = gate("employee", "change_role");
    let answer = true;
    await act(async () => {
      answer = await result.current.requestApproval("emp-9", {}, "PATCH /employees/emp-9");
    });
    expect(answer).toBe(false);
    expect(toasts()).toEqual([{ type: "error", title: undefined, message: "Failed to submit approval request." }]);
    expect(result.current.isPending).toBe(false);
  });

  it("refuses a hidden change without sending anything", async () => {
    signIn(5, {});
    const { result } = gate("team", "delete");
    expect(result.current).toMatchObject({ band: "hidden", requiresApproval: false, canRequest: false, hasPermission: false });
    let answer = true;
    await act(async () => {
      answer = await result.current.requestApproval("team-1", {}, "DELETE /teams/team-1");
    });
    expect(answer).toBe(false);
    expect(posts()).toEqual([]);
    expect(toasts()).toEqual([{ type: "error", title: undefined, message: "You do not have permission for this action." }]);
  });

  it("sends nothing without a signed-in employee", async () => {
    const { result } = gate("employee", "change_role");
    let answer = true;
    await act(async () => {
      answer = await result.current.requestApproval("emp-9", {}, "PATCH /employees/emp-9");
    });
    expect(answer).toBe(false);
    expect(posts()).toEqual([]);
  });

  it.each([
    ["ai", "pay", "Request Approval"],
    ["notebook", "rename", "Request Approval"],
    ["shift", "bulk_assign", "Request Shift Assignment"],
  ])("labels the request of %s/%s %j", (entityType, action, label) => {
    signIn(5, {});
    expect(gate(entityType, action).result.current.requestLabel).toBe(label);
  });

  it("names a change without a rule by its action", async () => {
    signIn(3, {});
    const { result } = gate("notebook", "rename");
    expect(result.current).toMatchObject({ band: "direct", rule: undefined, hasPermission: true });
    await act(async () => {
      await result.current.requestApproval("nb-1", { name: "Ideas" }, "PATCH /notebooks/nb-1");
    });
    expect(posts().map((r) => (r.json as { label: string }).label)).toEqual(["rename"]);
  });
});
