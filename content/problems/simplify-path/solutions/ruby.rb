def simplify_path(path)
  folders = path.split('/').each_with_object([]) do |step, stack|
    case step
    when '..' then stack.pop # at the root, ".." stays at the root
    when '', '.' then next
    else stack.push(step)
    end
  end
  "/#{folders.join('/')}"
end
