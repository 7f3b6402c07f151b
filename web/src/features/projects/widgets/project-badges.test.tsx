import { render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { BudgetTypeBadge, MilestoneDots, ProjectProgressBar, ProposalStageDots, ProposalStageStrip, TagChips } from "./project-badges";

beforeAll(() => loadTestTranslations("en"));

const stagesOf = (container: HTMLElement) => [...container.querySelectorAll("[data-stage]")].map((el) => el.getAttribute("data-stage"));

describe("proposal stage strip and dots", () => {
  it("shows the abbreviations up to the current stage and leaves the later cells empty", () => {
    const { container } = render(<ProposalStageStrip currentStatus="Budget Proposed" />);
    expect([...container.querySelectorAll("[data-stage]")].map((el) => el.textContent)).toEqual(["Sub", "Rev", "Str", "StrOK", "Bdg", ""]);
    expect(stagesOf(container)).toEqual(["past", "past", "past", "past", "current", "later"]);
    expect(screen.getByTitle("Structure Approved").textContent).toBe("StrOK");
  });

  it("shows a branch status as a chip of its own", () => {
    const { container } = render(<ProposalStageStrip currentStatus="Revisions Requested" />);
    expect(container.textContent).toBe("Revisions Requested");
    expect(stagesOf(container)).toEqual([]);
  });

  it("draws nothing without a status", () => {
    const { container } = render(
      <>
        <ProposalStageStrip currentStatus={null} />
        <ProposalStageDots currentStatus="" />
      </>,
    );
    expect(container.innerHTML).toBe("");
  });

  it.each<[string, string[]]>([
    ["Proposal Submitted", ["current", "later", "later", "later", "later", "later"]],
    ["Client Approved", ["past", "past", "past", "past", "past", "current"]],
    ["Client Rejected", ["later", "later", "later", "later", "later", "later"]],
  ])("dots for %s", (status, expected) => {
    const { container } = render(<ProposalStageDots currentStatus={status} />);
    expect(stagesOf(container)).toEqual(expected);
  });
});

describe("badges", () => {
  it.each<[number | string | undefined, string]>([
    [150, "100%"],
    [-5, "0%"],
    ["80", "0%"],
    [undefined, "0%"],
    [42.4, "42%"],
  ])("progress %s shows %s", (value, expected) => {
    const { container } = render(<ProjectProgressBar percentage={value} />);
    expect(container.textContent).toBe(expected);
  });

  it("counts completed milestones and draws one dot each", () => {
    render(<MilestoneDots milestones={[{ id: "a", completed_date: "2025-01-02" }, { id: "b", status_name: "At Risk" }, { id: "c" }]} />);
    expect(screen.getAllByTestId("milestone-dot")).toHaveLength(3);
    expect(screen.getByText("1/3")).toBeTruthy();
  });

  it("shows two tags and the count of the rest", () => {
    const { container } = render(<TagChips tags={["web", "retainer", "eu", "q3"]} />);
    expect([...container.querySelectorAll("span span")].map((el) => el.textContent)).toEqual(["web", "retainer", "+2"]);
  });

  it("labels the budget type chip and its tooltip", () => {
    render(<BudgetTypeBadge type="fixed" />);
    expect(screen.getByTitle("Simple").textContent).toBe("Simple");
  });
});
