import { render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { PresenceBadge } from "../../ui/status/presence-badge";
import { PriorityBadge } from "../../ui/status/priority-badge";
import { StatusBadge } from "./status-badge";
import { TeamPresenceSummary } from "../../ui/status/team-presence-summary";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

function dotOf(label: HTMLElement): HTMLElement {
  const dot = label.parentElement?.querySelector<HTMLElement>("[aria-hidden='true']");
  if (!dot) throw new Error("no dot");
  return dot;
}

describe("status chips", () => {
  it("shows an unknown status as its raw text with the slate dot", () => {
    render(<StatusBadge status="frozen" />);
    const label = screen.getByText("frozen");
    expect(label.parentElement).toHaveAttribute("title", "frozen");
    expect(dotOf(label)).toHaveStyle({ backgroundColor: "#8A8A82" });
  });

  it("gives In Progress the sage dot", () => {
    render(<StatusBadge status="In Progress" />);
    expect(dotOf(screen.getByText("In Progress"))).toHaveStyle({ backgroundColor: "#6B9A6E" });
  });

  it.each([
    { name: "a person with no status", status: undefined, employee: { kind: "human" }, text: "Offline" },
    { name: "a person at work", status: "productive", employee: null, text: "Productive" },
    { name: "an AI employee in error", status: "productive", employee: { kind: "ai", ai: { state: "error" } }, text: "Error" },
    { name: "an AI employee at work", status: "online", employee: { kind: "ai", ai: { state: "working" } }, text: "Ready" },
  ])("presence of $name reads $text", ({ status, employee, text }) => {
    render(<PresenceBadge status={status} employee={employee} />);
    expect(screen.getByText(text)).toBeInTheDocument();
  });

  it("colours an AI employee in error with the break colour, not pulsing", () => {
    render(<PresenceBadge status="productive" employee={{ kind: "ai", ai: { state: "error" } }} />);
    const dot = dotOf(screen.getByText("Error"));
    expect(dot.style.backgroundColor).toContain("--color-break");
    expect(dot).not.toHaveAttribute("data-pulse");
  });

  it("counts the online members of a team and pulses only while someone works", () => {
    const { rerender } = render(
      <TeamPresenceSummary members={[{ activity_status: "online" }, { activity_status: "offline" }, {}]} />,
    );
    const dot = dotOf(screen.getByText("1/3 online"));
    expect(dot.style.backgroundColor).toContain("--color-info");
    expect(dot).not.toHaveAttribute("data-pulse");

    rerender(<TeamPresenceSummary members={[{ activity_status: "break" }, {}]} />);
    expect(dotOf(screen.getByText("1/2 online"))).toHaveAttribute("data-pulse");
  });

  it.each([
    ["URGENT", "Urgent", "text-terracotta"],
    ["none", "Medium", "text-dusty"],
  ])("priority %s reads %s", (priority, text, colour) => {
    render(<PriorityBadge priority={priority} />);
    const chip = screen.getByText(text).parentElement;
    expect(chip).toHaveClass(colour);
    expect(chip).toHaveAttribute("title", text);
  });
});
