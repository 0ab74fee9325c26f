// A problem's video link with a play mark, opening in a new window (the desktop app hands it to the system
// browser). Without a known video id it searches the video site for a walkthrough instead.
import type { Problem } from "../catalogue/catalogue.ts";
import { videoLink } from "../catalogue/video-link.ts";

export interface VideoLinkCellProps {
  problem: Pick<Problem, "title" | "video">;
  /** The link's text where the problem has a video. */
  watchLabel: string;
  /** The play mark's size in px and its path in a 20-unit view box. */
  size: number;
  mark: string;
  className: string;
}

export function VideoLinkCell({ problem, watchLabel, size, mark, className }: VideoLinkCellProps) {
  const { href, search } = videoLink(problem);
  return (
    <a href={href} target="_blank" rel="noopener" className={className}>
      <span className="sr-only">{search ? `Find a walkthrough video for ${problem.title}` : watchLabel}</span>
      <svg viewBox="0 0 20 20" width={size} height={size} fill="currentColor" aria-hidden="true">
        <path d={mark} />
      </svg>
    </a>
  );
}
