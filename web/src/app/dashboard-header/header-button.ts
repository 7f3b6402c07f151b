// The look of the header's labelled quick actions: small, quiet buttons that
// fit the 40 px row.
import { focusRing } from "../../ui/design/recipes";

export const headerButton = `${focusRing} inline-flex h-[26px] items-center gap-1.5 rounded-md px-2 text-xs font-medium text-muted-foreground transition-colors hover:bg-muted hover:text-foreground`;

export const headerIconButton = `${focusRing} inline-flex h-[26px] w-[26px] items-center justify-center rounded-md text-muted-foreground transition-colors hover:bg-muted hover:text-foreground`;
