// The style recipes that pages apply to their own buttons, fields, cards and
// floating panels (there is no generic button or input component), and that
// the shared components follow too. Class strings only; join them with `cn`
// so a caller's classes, passed last, win.

export const focusRing =
  "outline-none focus-visible:ring-2 focus-visible:ring-primary/50 focus-visible:ring-offset-2 focus-visible:ring-offset-background";

const buttonBase =
  "inline-flex items-center justify-center gap-2 rounded-md px-4 py-2 text-sm font-medium whitespace-nowrap transition-colors disabled:pointer-events-none disabled:opacity-50";

export const buttonPrimary = `${buttonBase} ${focusRing} bg-primary text-primary-foreground hover:bg-primary/90`;

export const buttonSecondary = `${buttonBase} ${focusRing} border border-border bg-card text-card-foreground hover:bg-muted`;

export const buttonDanger = `${buttonBase} ${focusRing} bg-destructive text-destructive-foreground hover:bg-destructive/90`;

export const buttonWarning = `${buttonBase} ${focusRing} bg-amber-500 text-white hover:bg-amber-500/90`;

export const iconButton = `${focusRing} inline-flex h-8 w-8 shrink-0 items-center justify-center rounded-md border border-border bg-card text-muted-foreground transition-colors hover:bg-muted hover:text-foreground disabled:pointer-events-none disabled:opacity-50`;

export const iconButtonLarge = `${iconButton} h-9 w-9`;

export const field =
  "flex h-[38px] w-full items-center gap-2 rounded-md border border-input bg-background px-3 text-sm text-foreground transition-colors outline-none focus:ring-2 focus:ring-primary/50 focus-visible:ring-2 focus-visible:ring-primary/50 disabled:cursor-not-allowed disabled:opacity-50 aria-disabled:pointer-events-none aria-disabled:opacity-50";

export const fieldError = "border-destructive";

export const card = "rounded-md border border-border bg-card text-card-foreground";

export const dialogCard = "rounded-2xl border border-border bg-card text-card-foreground shadow-floating";

export const floatingPanel =
  "fixed rounded-md border border-border bg-card p-1 text-card-foreground shadow-floating";

export const overlayBackdrop = "bg-black/60 backdrop-blur-sm";

const chipBase =
  "inline-flex max-w-full items-center rounded-md border border-border bg-muted font-semibold whitespace-nowrap text-foreground";

export const chip = {
  sm: `${chipBase} gap-1.5 px-2 py-0.5 text-xs`,
  md: `${chipBase} gap-2 px-3 py-1 text-sm`,
} as const;

export const chipDot = {
  sm: "h-1.5 w-1.5 shrink-0 rounded-full",
  md: "h-2 w-2 shrink-0 rounded-full",
} as const;

export const chipText = "min-w-0 truncate";

export const segmentedTrack =
  "inline-flex h-9 items-stretch rounded-md border border-border bg-muted/50 p-0.5";

export const segmentedOption =
  "inline-flex items-center justify-center gap-1.5 rounded-md border border-transparent px-3 text-xs font-medium text-muted-foreground transition-colors hover:text-foreground";

export const segmentedActive = "border-border bg-card text-foreground shadow-sm";

// Above the page for menus, pickers and popovers, and the two dialog layers.
export const layer = {
  header: 30,
  dialog: 50,
  floating: 9999,
  toasts: 10000,
} as const;
