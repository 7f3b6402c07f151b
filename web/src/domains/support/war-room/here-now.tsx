// "Here now": who is in the room's live channel at this moment and who is
// typing; compact in the action centre's side column.
import { cn } from "../../../lib/cn";
import { chip, chipDot, chipText } from "../../../ui/design/recipes";
import type { PresenceState } from "./presence-session";

export type HereNowProps = { presence: PresenceState; compact?: boolean };

export function typingLine(names: readonly string[]): string {
  if (names.length === 0) return "";
  if (names.length === 1) return `${names[0]} is typing…`;
  return `${names.length} people are typing…`;
}

export function HereNow({ presence, compact = false }: HereNowProps) {
  const joined = presence.status === "joined";
  return (
    <section className="flex flex-col gap-2" aria-label="Here now" data-presence={presence.status}>
      <h3 className={cn("font-semibold", compact ? "text-xs uppercase tracking-wide text-muted-foreground" : "text-sm")}>
        Here now{joined ? ` (${presence.occupants.length})` : ""}
      </h3>
      {presence.status === "unavailable" ? (
        <p className="text-sm text-muted-foreground">{compact ? "Live presence is unavailable." : "Live presence is unavailable — who is here cannot be shown."}</p>
      ) : !joined ? (
        <p className="text-sm text-muted-foreground">Connecting…</p>
      ) : (
        <ul className="flex flex-wrap gap-1.5">
          {presence.occupants.map((o) => (
            <li key={`${o.actorKind}:${o.actorId}`} className={chip.sm} data-occupant={o.actorId}>
              <span aria-hidden="true" className={cn(chipDot.sm, "bg-emerald-500")} />
              <span className={chipText}>
                {o.actorName}
                {o.roleLabel ? ` · ${o.roleLabel}` : ""}
              </span>
            </li>
          ))}
        </ul>
      )}
      {!compact && presence.typing.length > 0 ? (
        <p className="text-xs italic text-muted-foreground" aria-live="polite">
          {typingLine(presence.typing)}
        </p>
      ) : null}
    </section>
  );
}
