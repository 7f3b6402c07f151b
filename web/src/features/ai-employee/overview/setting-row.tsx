// One switch row of the placement section: its label and switch on one
// line, the help and any notice under them.
import type { ReactNode } from "react";

export type SettingRowProps = { label: ReactNode; control: ReactNode; children?: ReactNode };

export function SettingRow({ label, control, children }: SettingRowProps) {
  return (
    <div className="border-b border-border py-2 last:border-b-0">
      <div className="flex items-center justify-between gap-3">
        <span className="text-sm font-medium text-foreground">{label}</span>
        {control}
      </div>
      {children ? <div className="mt-1 text-xs text-muted-foreground">{children}</div> : null}
    </div>
  );
}
