import { render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";

import "../../../../test/cleanup";
import { loadTestTranslations } from "../../../../test/test-i18n";
import type { PerformanceSummary } from "../performance-summary";
import { PerformanceExportDialog } from "./performance-export-dialog";

beforeAll(() => loadTestTranslations("en"));

describe("the performance export dialog", () => {
  it.each([
    ["day", "Export your Day performance data for Mar 4, 2026."],
    ["week", "Export your Week performance data for Mar 4, 2026."],
  ] as const)("names the %s period by its own label", (period, description) => {
    render(<PerformanceExportDialog open onClose={() => undefined} data={{} as PerformanceSummary} period={period} dateLabel="Mar 4, 2026" />);
    expect(screen.getByText(description)).toBeInTheDocument();
  });
});
