// Every colour token of the theme as a swatch, and the style recipes.
import { Bell, Settings } from "lucide-react";

import { cn } from "../lib/cn";
import {
  buttonDanger,
  buttonPrimary,
  buttonSecondary,
  buttonWarning,
  card,
  chip,
  chipDot,
  field,
  fieldError,
  floatingPanel,
  iconButton,
  iconButtonLarge,
  segmentedActive,
  segmentedOption,
  segmentedTrack,
} from "../ui/design/recipes";
import tokensCss from "../styles/tokens.css?raw";
import { Row, Section } from "./gallery-section";

const THEME_BLOCK = tokensCss.slice(0, tokensCss.indexOf(":root.light"));
export const COLOR_TOKENS = [...new Set([...THEME_BLOCK.matchAll(/(--color-[a-z0-9-]+):/g)].map((m) => m[1]!))];

export function TokensSection() {
  return (
    <>
      <Section id="tokens" title="Colour tokens">
        <div className="grid grid-cols-2 gap-2 sm:grid-cols-4 lg:grid-cols-6">
          {COLOR_TOKENS.map((name) => (
            <div key={name} className="flex items-center gap-2">
              <span className="h-6 w-6 shrink-0 rounded-md border border-border" style={{ background: `var(${name})` }} />
              <span className="truncate text-[11px] text-muted-foreground">{name.replace("--color-", "")}</span>
            </div>
          ))}
        </div>
      </Section>
      <Section id="recipes" title="Recipes">
        <Row label="Buttons">
          <button type="button" className={buttonPrimary}>
            Primary
          </button>
          <button type="button" className={buttonSecondary}>
            Secondary
          </button>
          <button type="button" className={buttonDanger}>
            Delete
          </button>
          <button type="button" className={buttonWarning}>
            Warning
          </button>
          <button type="button" className={buttonPrimary} disabled>
            Disabled
          </button>
          <button type="button" className={iconButton} aria-label="Notifications">
            <Bell className="h-4 w-4" />
          </button>
          <button type="button" className={iconButtonLarge} aria-label="Settings">
            <Settings className="h-4 w-4" />
          </button>
        </Row>
        <Row label="Fields">
          <input className={cn(field, "max-w-60")} placeholder="Project name" aria-label="Project name" />
          <input className={cn(field, fieldError, "max-w-60")} defaultValue="Wrong value" aria-label="Invalid field" />
          <input className={cn(field, "max-w-60")} disabled value="Disabled" aria-label="Disabled field" readOnly />
        </Row>
        <Row label="Card, panel, chips">
          <div className={cn(card, "p-3 text-sm")}>A card</div>
          <div className={cn(floatingPanel, "static px-3 py-2 text-sm")}>A floating panel</div>
          <span className={chip.sm}>
            <span className={chipDot.sm} style={{ background: "var(--color-sage)" }} />
            Small chip
          </span>
          <span className={chip.md}>
            <span className={chipDot.md} style={{ background: "var(--color-amber)" }} />
            Medium chip
          </span>
          <div className={segmentedTrack}>
            <span className={cn(segmentedOption, segmentedActive)}>Week</span>
            <span className={segmentedOption}>Month</span>
          </div>
        </Row>
        <Row label="Type">
          <span className="text-xs">Extra small</span>
          <span className="text-sm">Small</span>
          <span className="text-base">Base</span>
          <span className="text-lg font-medium">Large</span>
          <span className="text-2xl font-semibold">2xl</span>
          <span className="tabular-nums">12:04:59 · 1,234.50</span>
        </Row>
      </Section>
    </>
  );
}
