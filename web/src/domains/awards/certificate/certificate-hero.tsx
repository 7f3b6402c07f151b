// The certificate's left column: the tier banner, the award's icon on a
// glow and hatch of the tier colour, and the serial under it.
import type { LucideIcon } from "lucide-react";

export type CertificateHeroProps = { icon: LucideIcon; tierLabel: string; serial: string };

const ART_STYLE = {
  background:
    "radial-gradient(circle at 50% 45%, color-mix(in srgb, var(--tier) 32%, transparent) 0%, transparent 62%), " +
    "repeating-linear-gradient(135deg, color-mix(in srgb, var(--tier) 14%, transparent) 0 1px, transparent 1px 9px)",
};

export function CertificateHero({ icon: Icon, tierLabel, serial }: CertificateHeroProps) {
  return (
    <div className="flex w-full shrink-0 flex-col gap-4 border-b border-border bg-muted/40 p-5 sm:w-[280px] sm:border-r sm:border-b-0">
      <div className="rounded-md bg-[var(--tier)] px-3 py-1.5 text-center text-xs font-bold tracking-[0.18em] text-white uppercase">
        {tierLabel}
      </div>
      <div
        className="flex aspect-square w-full items-center justify-center rounded-lg border border-[color-mix(in_srgb,var(--tier)_45%,transparent)]"
        style={ART_STYLE}
      >
        <Icon aria-hidden="true" className="h-24 w-24 text-[var(--tier)]" strokeWidth={1.25} />
      </div>
      <div className="flex items-center justify-center gap-2 font-mono text-xs tracking-wider text-muted-foreground">
        <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-[var(--tier)]" />
        CORVANE · {serial}
      </div>
    </div>
  );
}
