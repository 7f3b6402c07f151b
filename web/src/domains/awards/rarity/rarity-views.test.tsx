import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { buildAwardLookups, toAwardView } from "../award-view";
import { AwardCard } from "../cards/award-card";
import { AwardsStatsStrip } from "./awards-stats-strip";
import { RarityFilter } from "./rarity-filter";

beforeAll(() => loadTestTranslations("en"));

const lookups = buildAwardLookups([{ _id: "ana", name: "Ana Petrova" }], [], []);
const view = (fields: Record<string, unknown>) => toAwardView(fields, lookups);

describe("RarityFilter", () => {
  it("shows All tiers for a value it does not know, and picks a tier from its list", async () => {
    const user = userEvent.setup();
    const onChange = vi.fn();
    render(<RarityFilter value="unknown" onChange={onChange} />);
    const trigger = screen.getByRole("button", { name: "Tier: All tiers" });
    expect(trigger).toHaveAttribute("aria-haspopup", "listbox");
    await user.click(trigger);
    const list = screen.getByRole("listbox", { name: "Tier" });
    expect(within(list).getAllByRole("option").map((o) => o.textContent)).toEqual(["All tiers", "Common", "Rare", "Epic", "Legendary"]);
    expect(within(list).getByRole("option", { name: "All tiers" })).toHaveAttribute("aria-selected", "true");
    await user.click(within(list).getByRole("option", { name: "Epic" }));
    expect(onChange).toHaveBeenCalledWith("epic");
    expect(screen.queryByRole("listbox")).toBeNull();
  });

  it("closes on Escape and on a press outside", async () => {
    const user = userEvent.setup();
    render(
      <div>
        <RarityFilter value="rare" onChange={vi.fn()} />
        <p>elsewhere</p>
      </div>,
    );
    await user.click(screen.getByRole("button", { name: "Tier: Rare" }));
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("listbox")).toBeNull();
    await user.click(screen.getByRole("button", { name: "Tier: Rare" }));
    await user.click(screen.getByText("elsewhere"));
    expect(screen.queryByRole("listbox")).toBeNull();
  });
});

describe("AwardsStatsStrip", () => {
  it("shows no awards as Bronze with Silver 500 points away", () => {
    render(<AwardsStatsStrip awards={[]} />);
    expect(screen.getByText("Bronze")).toBeInTheDocument();
    expect(screen.getByText("Silver")).toBeInTheDocument();
    expect(screen.getByText("500 pts to go")).toBeInTheDocument();
    expect(screen.getByRole("progressbar")).toHaveAttribute("aria-valuenow", "0");
  });

  it("sums the points into the rank, and at Mythic shows the crown's line instead of a next rank", () => {
    render(<AwardsStatsStrip awards={[view({ _id: "a", reward_points: 20000 }), view({ _id: "b", reward_points: 5000 })]} />);
    expect(screen.getByText("25,000")).toBeInTheDocument();
    expect(screen.getByText("Mythic")).toBeInTheDocument();
    expect(screen.getByText("Max Rank Achieved!")).toBeInTheDocument();
    expect(screen.queryByText("Next Rank")).toBeNull();
  });
});

describe("AwardCard", () => {
  it.each([
    ["the earned date", { _id: "award-77", issued_at: "2026-03-02", user_id: "ana" }, false, "Earned Mar 2", "#-77"],
    ["the tier's label without any date", { _id: "a7", user_id: "ana" }, false, "Common", "#007"],
    ["the recipient when asked", { _id: "a7", user_id: "ana", issued_at: "2026-03-02" }, true, "Ana Petrova", "#007"],
    ["a dash for someone who has left", { _id: "a7", user_id: "gone" }, true, "—", "#007"],
  ])("shows %s in its foot", (_, fields, showRecipient, foot, serial) => {
    render(<AwardCard award={view(fields)} index={7} showRecipient={showRecipient} onClick={vi.fn()} />);
    const card = screen.getByRole("button");
    expect(card).toHaveTextContent(foot);
    expect(card).toHaveTextContent(serial);
  });

  it("colours a featured award legendary, marks it and opens it on a click", async () => {
    const onClick = vi.fn();
    const award = view({ _id: "f1", title: "Marathon", is_featured: true });
    render(<AwardCard award={award} onClick={onClick} />);
    const card = screen.getByRole("button", { name: /Marathon/ });
    expect(card).toHaveClass("tier-legend");
    expect(card).toHaveTextContent("Legendary");
    expect(screen.getByLabelText("Featured")).toBeInTheDocument();
    await userEvent.setup().click(card);
    expect(onClick).toHaveBeenCalledWith(award);
  });
});
