// Click to play: the video player, and any request to its host, only after the button is pressed.
for (const button of document.querySelectorAll(".video-open")) {
  button.addEventListener("click", () => {
    const slot = document.querySelector(".video-slot");
    const id = button.getAttribute("data-video");
    if (!slot || !id) return;
    const frame = document.createElement("iframe");
    frame.src = "https://www.youtube-nocookie.com/embed/" + encodeURIComponent(id) + "?autoplay=1";
    frame.title = "Video walkthrough";
    frame.allow = "autoplay; encrypted-media; picture-in-picture";
    frame.allowFullscreen = true;
    frame.className = "size-full";
    slot.replaceChildren(frame);
    slot.classList.remove("hidden");
    button.hidden = true;
  });
}
