// A round avatar with up to two initials of a name.
import { cn } from "../../../lib/cn";
import { leadingInitials } from "../../../ui/selects/initials";

const SIZES = { sm: "h-6 w-6 text-[10px]", md: "h-8 w-8 text-xs", lg: "h-10 w-10 text-sm" } as const;

export type InitialsAvatarProps = { name: string; size?: keyof typeof SIZES };

// The first character of each blank-separated word, cut to two.
export const initialsOfName = (name: string) => leadingInitials(name);

export function InitialsAvatar({ name, size = "md" }: InitialsAvatarProps) {
  return (
    <span aria-hidden="true" className={cn("inline-flex shrink-0 items-center justify-center rounded-full border border-border bg-muted font-bold text-foreground", SIZES[size])}>
      {initialsOfName(name)}
    </span>
  );
}
